/*
 * Shows the hints of one step at a time and records how far each step has been read. Open asks the
 * room's HintBook for a step and keeps it in offered_ until the next opening, while shown_ is the
 * step on display, which Prev and Next move. The tiers read are held in Preferences by room and
 * step, and Refresh rebuilds the text and the buttons from all of this, so a change to any of it
 * has to be made before Refresh runs.
 */
#include "flow/HintUI.h"

#include <algorithm>

#include "data/HintBook.h"
#include "data/Preferences.h"
#include "flow/RoomHints.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"

ENGINE_REGISTER(HintUI, GameFramework,
                .Field("MyText", &HintUI::MyText)
                    .Field("MoreButton", &HintUI::MoreButton)
                    .Field("Question", &HintUI::Question)
                    .Field("PrevButton", &HintUI::PrevButton)
                    .Field("NextButton", &HintUI::NextButton)
                    .Field("NoHints", &HintUI::NoHints)
                    .Method("Ask", &HintUI::Ask)
                    .Method("More", &HintUI::More)
                    .Method("Yes", &HintUI::Yes)
                    .Method("No", &HintUI::No)
                    .Method("Close", &HintUI::Close)
                    .Method("Prev", &HintUI::Prev)
                    .Method("Next", &HintUI::Next))

namespace {
// The panel starts hidden inside the notebook, so it has not woken when H
// asks before the notebook was ever opened: it is found in the scene then.
[[maybe_unused]] const bool kFound = HintView::Find([]() -> HintView* {
    if (HintUI* h = HintUI::Instance.Get()) return h;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? e->FindObjectOfType<HintUI>(true) : nullptr;
});

// The highest tier; tiers also index kTierNames and the array of words in Refresh.
constexpr int kAnswer = 2;
const char* const kTierNames[] = {"nudge", "direction", "answer"};

const std::string& Words(const std::vector<std::string>& perLanguage) {
    static const std::string none;
    return TextMgr::InLanguage(perLanguage, perLanguage.empty() ? none : perLanguage.front());
}

std::string Lines(std::string s) {
    // A '$' in the hint words stands for a line break.
    std::replace(s.begin(), s.end(), '$', '\n');
    return s;
}
}  // namespace

void HintUI::Awake() {
    Instance = this;
}

void HintUI::OnEnable() {
    // A language chosen while the hint shows (the menu over it) speaks at once.
    TextMgr::AddChangeLan(this, [this](LanguageType) { Refresh(); });
}

void HintUI::OnDisable() {
    // The callback holds a bare this, so it must not outlast the panel's time on screen.
    TextMgr::RemoveChangeLan(this);
}

std::string HintUI::RoomName() const {
    RoomHints* room = RoomHints::Instance.Get();
    const HintBook* book = room ? room->Book() : nullptr;
    return book ? book->room() : std::string();
}

bool HintUI::Showing() const {
    return gameObject()->activeInHierarchy();
}

bool HintUI::Asking() const {
    return Question && Question->activeSelf();
}

void HintUI::Ask() {
    if (!Showing()) {
        Open();
        return;
    }
    if (shown_ != offered_) {
        // Reading back an older hint: asking again comes back to today's.
        Show(offered_);
        return;
    }
    // While the question is open More returns at once, so asking repeatedly never answers it.
    More();
}

void HintUI::Open() {
    // Cleared first, so a room without a book or without a step to offer ends up with an empty
    // offered_.
    offered_.clear();
    RoomHints* room = RoomHints::Instance.Get();
    const HintBook* book = room ? room->Book() : nullptr;
    if (book) {
        if (const HintStep* step = book->Offer(room->Facts())) offered_ = step->id;
        engine::Log::Write("hints: " + book->room() + " offers " + (offered_.empty() ? "nothing" : offered_));
    }
    gameObject()->SetActive(true);
    if (Question) Question->SetActive(false);
    // The nudge is marked read before Show, since Refresh prints only tiers already read; the
    // other way round a new step would open with no text.
    if (!offered_.empty() && ShownTierOf(offered_) < 0) Read(0);
    Show(offered_);
}

int HintUI::ShownTierOf(const std::string& step) const {
    const auto& seen = Preferences::Current().hintsSeen;
    auto room = seen.find(RoomName());
    if (room == seen.end()) return -1;
    auto it = room->second.find(step);
    return it == room->second.end() ? -1 : it->second;
}

bool HintUI::Read(int tier) {
    if (offered_.empty()) return false;
    Preferences& prefs = Preferences::Current();
    // A step not seen before starts at -1, and the reference lets the assignment below write
    // straight into the preferences.
    int& seen = prefs.hintsSeen[RoomName()].try_emplace(offered_, -1).first->second;
    if (tier <= seen) return false;
    // Counts the tiers newly reached, so it must come before seen is overwritten: going from -1 to
    // 0 adds 1, from 0 to 2 would add 2, and rereading has already returned.
    prefs.hintsRead += tier - seen;
    seen = tier;
    Preferences::Save();
    engine::Log::Write("hints: " + RoomName() + " " + offered_ + " " + kTierNames[tier] + " (" +
                       std::to_string(prefs.hintsRead) + " read)");
    return true;
}

void HintUI::More() {
    if (!Showing() || offered_.empty() || Asking()) return;
    if (shown_ != offered_) {
        Show(offered_);
        return;
    }
    // Tier 0 moves on to the direction at once, tier 1 only opens the question, and at tier 2
    // nothing is left to add.
    int tier = ShownTierOf(offered_);
    if (tier == 0) {
        Read(1);
        Refresh();
    } else if (tier == 1 && Question) {
        Question->SetActive(true);
        Refresh();
    }
}

void HintUI::Yes() {
    if (!Asking()) return;
    // The question is hidden before Refresh, which keeps the arrows and the More button off while
    // it shows.
    Question->SetActive(false);
    Read(kAnswer);
    Refresh();
}

void HintUI::No() {
    if (!Asking()) return;
    Question->SetActive(false);
    Refresh();
}

void HintUI::Back() {
    // The first call with the question open only declines it; the next one closes the panel.
    if (Asking()) {
        No();
        return;
    }
    Close();
}

void HintUI::Close() {
    if (Question) Question->SetActive(false);
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// Keeps the book's order, not the order of reading, and includes the offered step. With steps a,
// b, c, d in the book, a and c read and d offered, the result is a, c, d, so Prev goes from d to c
// and skips b.
std::vector<std::string> HintUI::ReadSteps() const {
    std::vector<std::string> out;
    RoomHints* room = RoomHints::Instance.Get();
    const HintBook* book = room ? room->Book() : nullptr;
    if (!book) return out;
    for (const auto& s : book->steps())
        if (s.id == offered_ || ShownTierOf(s.id) >= 0) out.push_back(s.id);
    return out;
}

void HintUI::Prev() {
    auto steps = ReadSteps();
    auto it = std::find(steps.begin(), steps.end(), shown_);
    // An empty shown_ is not expected in the list, and find then gives end(), so the arrows do
    // nothing.
    if (it != steps.end() && it != steps.begin() && !Asking()) Show(*(it - 1));
}

void HintUI::Next() {
    auto steps = ReadSteps();
    auto it = std::find(steps.begin(), steps.end(), shown_);
    if (it != steps.end() && it + 1 != steps.end() && !Asking()) Show(*(it + 1));
}

void HintUI::Show(const std::string& step) {
    shown_ = step;
    Refresh();
}

void HintUI::Refresh() {
    RoomHints* room = RoomHints::Instance.Get();
    const HintBook* book = room ? room->Book() : nullptr;
    std::string text;
    int tier = -1;
    // A book can only come from a room, so the branches below use room without testing it.
    if (!book) {
        text = Words(NoHints);
    } else if (shown_.empty()) {
        text = Words(room->Finished);
    } else if (const HintWords* w = room->WordsFor(shown_)) {
        tier = ShownTierOf(shown_);
        const std::vector<std::string>* tiers[] = {&w->nudge, &w->direction, &w->answer};
        // At tier 1 this gives the nudge, a blank line and the direction; at -1 the loop does not
        // run and the text stays empty.
        for (int t = 0; t <= tier && t <= kAnswer; ++t) text += (t ? "\n\n" : "") + Lines(Words(*tiers[t]));
    }
    if (MyText) MyText->text = text;
    // More works on the offered step alone, so its button is hidden while an older hint is being
    // read back.
    const bool current = !shown_.empty() && shown_ == offered_;
    if (MoreButton) MoreButton->SetActive(current && tier < kAnswer && !Asking());
    auto steps = ReadSteps();
    auto it = std::find(steps.begin(), steps.end(), shown_);
    if (PrevButton) PrevButton->SetActive(it != steps.end() && it != steps.begin() && !Asking());
    if (NextButton) NextButton->SetActive(it != steps.end() && it + 1 != steps.end() && !Asking());
}
