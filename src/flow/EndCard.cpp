/*
 * Writes the hint count when the card is enabled, then waits for a tap or Escape to go back to the
 * start. Both go through Tap, which holds them off for kStandSeconds; ReturnToTitle has no such
 * wait, and leaving_ makes it act once per showing.
 */
#include "flow/EndCard.h"

#include "data/Preferences.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"

ENGINE_REGISTER(EndCard, GameFramework,
                .Field("HintsLine", &EndCard::HintsLine)
                    .Field("HintsRead", &EndCard::HintsRead)
                    .Field("NoHintsRead", &EndCard::NoHintsRead)
                    .Method("Tap", &EndCard::Tap)
                    .Method("ReturnToTitle", &EndCard::ReturnToTitle))

void EndCard::OnEnable() {
    shownAt_ = engine().time();
    leaving_ = false;
    if (HintsLine) {
        const int n = Preferences::Current().hintsRead;
        const auto& words = n > 0 ? HintsRead : NoHintsRead;
        static const std::string none;
        // The empty list is tested first because front() needs at least one entry.
        std::string line = TextMgr::InLanguage(words, words.empty() ? none : words.front());
        // With 7 hints read, "{n} hints" becomes "7 hints"; only the first marker is replaced, and
        // a line without one stays as it is.
        if (auto at = line.find("{n}"); at != std::string::npos) line.replace(at, 3, std::to_string(n));
        HintsLine->text = line;
        engine::Log::Write("ending: " + std::to_string(n) + " hints read");
    }
}

void EndCard::Update() {
    if (engine().input().GetKeyDown(engine::Key::Escape)) Tap();
}

void EndCard::Tap() {
    if (engine().time() - shownAt_ < kStandSeconds) return;
    ReturnToTitle();
}

void EndCard::ReturnToTitle() {
    if (leaving_) return;
    leaving_ = true;
    engine::Log::Write("ending: back to the title");
    ReturnToStart();
}
