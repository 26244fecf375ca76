#include "episodes/Ep2_BedEvent.h"

#include "data/Preferences.h"
#include "episodes/EpisodeSteps.h"
#include "events/EventManager.h"
#include "events/OnlyTxtUI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

namespace {
constexpr int kStoryRead = 1;
// The delayed call that begins the ending after the last sentence.
constexpr const char* kStartEndingCall = "StartEnding";
}  // namespace

ENGINE_REGISTER(Ep2_BedEvent, NearEvent,
                .Method("Drink", &Ep2_BedEvent::Drink).Method(kStartEndingCall, &Ep2_BedEvent::StartEnding))

namespace {
bool EndingShows() {
    OnlyTxtUI* overlay = OnlyTxtUI::Instance.Get();
    return overlay && overlay->nowView() && overlay->nowValueNum() == OnlyTxtUI::kEndingText;
}
}  // namespace

void Ep2_BedEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == kStoryRead) NowTextNum = kFinalText;
}

void Ep2_BedEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::RecordDiary(DiaryType::Ep2_Bed);
}

// The text does not move on. The ending starts on the next frame: this end of
// text may come from the panel closing, and closing the panel again from
// inside that close would leave it open under the closing text.
void Ep2_BedEvent::EndText() {
    if (NowTextNum != kFinalText || EndingShows() || IsInvoking(kStartEndingCall)) return;
    Invoke(kStartEndingCall, 0);
}

// A game left during the closing text is continued into it again: the
// player has slept in the bed, and the ending is theirs to see to its card.
void Ep2_BedEvent::Start() {
    if (!Preferences::Current().endingBegun || EndingShows()) return;
    engine::Log::Write("bed: the closing text was left before its end; it plays again");
    Invoke(kStartEndingCall, kResumeSeconds);
}

void Ep2_BedEvent::StartEnding() {
    // Kept at once: a quit (or a kill) from here on comes back to the ending.
    Preferences::Current().endingBegun = true;
    Preferences::Save();
    if (EventManager* events = Upper ? Upper.Get() : EventManager::Instance.Get()) events->EndEvent();
    if (OnlyTxtUI* overlay = OnlyTxtUI::Instance.Get())
        overlay->OpenTxt(OnlyTxtUI::kEndingText);
    else
        engine::Log::Error("bed " + gameObject()->Path() +
                           ": the scene has no text overlay for the closing text");
}

void Ep2_BedEvent::Drink() {
    NowTextNum = kFinalText;
    steps::StoreProgress(*this, EPISODE::EPISODE_2, kStoryRead);
}
