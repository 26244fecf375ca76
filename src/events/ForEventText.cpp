/*
 * Prints the examined object's sentences into one label and decides what a press does: finish the
 * sentence, start the next, or end the text. SettingTxt lays out the touch spots, ViewText starts
 * an entry, and GoToNext carries it on until the object allows no further sentence. The typing
 * runs as one named routine, stopped before another starts, since two would append to the same
 * label. NowSenNum says which sentence to read, while MarkShown records the one on show, from
 * which completion, notes and language switches rebuild the label.
 */
#include "events/ForEventText.h"

#include <algorithm>

#include "data/Preferences.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "platform/Reflect.h"
#include "platform/Registry.h"
#include "text/TextMgr.h"

ENGINE_REGISTER(ForEventText, GameFramework,
                .Field("NowView", &ForEventText::NowView)
                    .Field("NowPrinting", &ForEventText::NowPrinting)
                    .Field("viewEvent", &ForEventText::viewEvent)
                    .Field("nowEvent", &ForEventText::nowEvent)
                    .Field("NowSenNum", &ForEventText::NowSenNum)
                    .Field("g_kTxt", &ForEventText::g_kTxt)
                    .Field("Upper", &ForEventText::Upper)
                    .Method("SettingTxt", &ForEventText::SettingTxt)
                    .Method("GoToNext", &ForEventText::GoToNext)
                    .Method("EndTxt", &ForEventText::EndTxt)
                    .Method("ResetNowEvent", &ForEventText::ResetNowEvent))

namespace typewriter {

namespace {
// Length of the UTF-8 sequence a lead byte starts; a stray continuation byte
// counts as one so broken text still advances.
size_t SequenceLength(unsigned char lead) {
    // Bytes from 0xF8 up start no valid sequence: they miss this test and get 1 from the next
    // line, not 3. A lead byte of 0xEA gives 3.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

// A sequence cut off at the end still counts as one, since stepping past the end just finishes the
// loop. CodePointAt steps the same way, so an index below this count yields a non-empty letter.
size_t CodePointCount(std::string_view s) {
    size_t count = 0;
    for (size_t at = 0; at < s.size(); at += SequenceLength(static_cast<unsigned char>(s[at]))) ++count;
    return count;
}

std::string_view CodePointAt(std::string_view s, size_t i) {
    size_t at = 0;
    for (; at < s.size() && i > 0; --i) at += SequenceLength(static_cast<unsigned char>(s[at]));
    if (at >= s.size()) return {};
    size_t len = std::min(SequenceLength(static_cast<unsigned char>(s[at])), s.size() - at);
    return s.substr(at, len);
}

// Replacing byte by byte cannot damage a letter: '$' is ASCII, and UTF-8 uses no ASCII byte inside
// a longer sequence.
std::string WithLineBreaks(std::string s) {
    std::replace(s.begin(), s.end(), '$', '\n');
    return s;
}

// The page is taken by value so its callbacks live as long as the coroutine, while `printing` is a
// reference and must outlive the run. A routine stopped midway never reaches the last line, so the
// flag stays set until the box clears it.
engine::Routine Print(Page page, bool anyText, bool& printing) {
    printing = true;
    // The player's text speed; at "instant" a sentence shows whole at once.
    const double letterSeconds = Preferences::Current().LetterSeconds();
    if (anyText && letterSeconds <= 0) {
        page.setLabel(WithLineBreaks(std::string(page.sentence())));
    } else if (anyText) {
        const size_t n = CodePointCount(page.sentence());
        for (size_t i = 0; i < n; ++i) {
            std::string_view now = page.sentence();
            std::string_view letter = CodePointAt(now, i);
            if (letter.empty()) {
                page.setLabel(WithLineBreaks(std::string(now)));
                break;
            }
            // The letter is added to the label as it stands, so the caller must have emptied it
            // first. "a$b" shows as "a", then "a" and a line break, then both lines.
            std::string label = page.label();
            label += letter;
            page.setLabel(WithLineBreaks(std::move(label)));
            co_await engine::WaitForSeconds(letterSeconds);
        }
    }
    co_await engine::WaitForSeconds(ForEventText::kTailSeconds);
    printing = false;
}

}  // namespace typewriter

NearEvent* ForEventText::NowChargeEvent() const {
    return Upper ? Upper->NowChargeEvent.Get() : nullptr;
}

// NowSenNum is tested for below zero before the cast, which would turn -1 into a huge index. The
// view points into the object's own text, so use it at once rather than keep it.
std::string_view ForEventText::CurrentSentence() const {
    const NearEvent* e = NowChargeEvent();
    if (!e || NowSenNum < 0) return {};
    const auto& sentences = NearEvent::SentencesOf(e->ReturnText());
    if (static_cast<size_t>(NowSenNum) >= sentences.size()) return {};
    return sentences[static_cast<size_t>(NowSenNum)];
}

std::string_view ForEventText::ShownSentence() const {
    const NearEvent* e = NowChargeEvent();
    if (!e || shownText_ < 0 || shownSen_ < 0 || static_cast<size_t>(shownText_) >= e->MyTexts.size())
        return {};
    const auto& sentences = NearEvent::SentencesOf(e->MyTexts[static_cast<size_t>(shownText_)]);
    if (static_cast<size_t>(shownSen_) >= sentences.size()) return {};
    return sentences[static_cast<size_t>(shownSen_)];
}

// Has to run before SetLabel, which builds wholeText from the pair stored here; the other way
// round, a new label would carry the previous sentence's whole text.
void ForEventText::MarkShown() {
    const NearEvent* e = NowChargeEvent();
    shownText_ = e ? e->NowTextNum : -1;
    shownSen_ = NowSenNum;
}

std::string ForEventText::WholeLabel() const {
    std::string whole = typewriter::WithLineBreaks(std::string(ShownSentence()));
    return note_.empty() ? whole : whole + "\n" + note_;
}

void ForEventText::SetLabel(std::string s) {
    if (!g_kTxt) return;
    g_kTxt->text = std::move(s);
    g_kTxt->wholeText = WholeLabel();
}

void ForEventText::CompleteSentence() {
    if (!NowView) return;
    // Stopping first keeps a late letter from being appended to the completed label. The stopped
    // routine can no longer clear NowPrinting, so the next line does.
    StopRoutine(typewriter::kPrintingRoutine);
    NowPrinting = false;
    SetLabel(WholeLabel());
}

void ForEventText::SetNote(std::string _note) {
    note_ = std::move(_note);
    // During typing the note is only stored: writing the whole label now would reveal the rest of
    // the sentence, and the routine would go on appending to it.
    if (NowView && !NowPrinting) SetLabel(WholeLabel());
}

void ForEventText::OnEnable() {
    // A language switch shows the sentence on show in the new language, whole.
    TextMgr::AddChangeLan(this, [this](LanguageType) {
        // The recorded entry and sentence are looked up again in the new language; if it has no
        // such sentence, the label is left alone.
        if (NowView && !ShownSentence().empty()) CompleteSentence();
    });
}

void ForEventText::OnDisable() {
    TextMgr::RemoveChangeLan(this);
}

void ForEventText::OnDestroy() {
    // The callback holds a plain `this`, so it must not outlive the box.
    TextMgr::RemoveAllChangeLan(this);
}

std::string ForEventText::Label() const {
    return g_kTxt ? g_kTxt->text : std::string{};
}

engine::Routine ForEventText::Printing() {
    return typewriter::Print({[this] { return CurrentSentence(); }, [this] { return Label(); },
                              [this](std::string s) {
                                  // Marked again at each letter, because Print reads the sentence
                                  // anew and the object's entry or NowSenNum may have moved since
                                  // the last one.
                                  MarkShown();
                                  SetLabel(std::move(s));
                              }},
                             !MyValue.empty(), NowPrinting);
}

void ForEventText::SettingTxt() {
    StopRoutine(typewriter::kPrintingRoutine);
    CloseTxtBox();
    if (NearEvent* e = NowChargeEvent()) {
        // The smallest of the three decides: 4 positions, a limit of 3 and 2 spots lay out 2.
        // Spots past the count are not touched here.
        size_t count = std::min({e->eventPos.size(), e->panelLaysOut, viewEvent.size()});
        for (size_t i = 0; i < count; ++i)
            if (viewEvent[i]) viewEvent[i]->SetThisKey(e->eventPos[i]);
    }
    NowSenNum = 0;
    NowPrinting = false;
}

void ForEventText::ViewText() {
    StopRoutine(typewriter::kPrintingRoutine);
    NowSenNum = 0;
    NearEvent* e = NowChargeEvent();
    // Runs before MarkShown, so an entry the object picks in StartTxt is the one recorded and
    // printed.
    if (e) e->StartTxt();
    NowView = true;
    note_.clear();
    MarkShown();
    SetLabel({});
    StartRoutine(Printing(), typewriter::kPrintingRoutine);
    if (EventManager* events = EventManager::Instance.Get()) events->PlaySound();
}

void ForEventText::ViewText(int _key) {
    // The key is stored unchecked; EntryAt answers one outside the list with an empty entry.
    if (NearEvent* e = NowChargeEvent()) e->NowTextNum = _key;
    ViewText();
}

void ForEventText::GoToNext() {
    if (!NowView) return;
    StopRoutine(typewriter::kPrintingRoutine);
    // A press while letters still come shows the sentence whole; once every
    // letter is out (the pause after a sentence) the press goes on, so it is
    // never lost on a sentence that already stands complete.
    if (NowPrinting && Label() != WholeLabel()) {
        CompleteSentence();
        return;
    }
    NowPrinting = false;
    // Moved on before asking, so the object is asked about the sentence to come: with 3 sentences,
    // leaving index 2 asks for 3, which the base CanGoToNextSen refuses.
    ++NowSenNum;
    NearEvent* e = NowChargeEvent();
    if (e && e->CanGoToNextSen(NowSenNum)) {
        note_.clear();
        MarkShown();
        SetLabel({});
        StartRoutine(Printing(), typewriter::kPrintingRoutine);
        e->NextSentence();
        return;
    }
    if (e && e->isTxtStop) return;  // the object waits for an answer or a mini-game
    if (ForEventView* spot = nowEvent.Get(); e && spot) {
        // Read to its end: the spot that printed it dims from now on.
        examined_.insert(ExaminedOf(*e, spot->ChargeKey));
        spot->ShowExamined(true);
    }
    if (e) e->EndText();
    // With no spot 0 to close through the box shuts here, or every later
    // press would end the text again.
    if (!CloseTxtBox()) ClosedTxt();
}

// NowSenNum and NowView are set here too, since CloseTxtBox resets nothing when the box is missing
// or already hidden.
void ForEventText::EndTxt() {
    CloseTxtBox();
    NowSenNum = 0;
    if (NowPrinting) StopRoutine(typewriter::kPrintingRoutine);
    for (auto& spot : viewEvent)
        if (spot) spot->DisableThis();
    NowView = false;
}

// EndText is not called, so NowTextNum stays on the same entry. ClosedTxt covers the case where
// CloseTxtBox found no box to close.
void ForEventText::StopReading() {
    StopRoutine(typewriter::kPrintingRoutine);
    NowPrinting = false;
    CloseTxtBox();
    ClosedTxt();
}

void ForEventText::ChangeState(int _key) {
    if (NearEvent* e = NowChargeEvent()) e->OpenEvent(_key);
}

bool ForEventText::Examined(const NearEvent& e, int key) const {
    return examined_.count(ExaminedOf(e, key)) > 0;
}

ForEventText::ExaminedText ForEventText::ExaminedOf(const NearEvent& e, int key) {
    // An object outside any room's manager (a test's) counts as no episode.
    const int episode = e.Upper ? ToInt(e.Upper->NowEp) : -1;
    // The episode is part of the key because SaveKey can be a position in one manager's list, and
    // the same number can turn up in another episode.
    return {episode, e.SaveKey(), key};
}

// With no current spot, touching even the same spot again counts as a new touch and can print its
// text.
void ForEventText::ResetNowEvent() {
    nowEvent = nullptr;
    NowSenNum = 0;
}

void ForEventText::SetNowEvent(ForEventView* _event) {
    nowEvent = _event;
}

bool ForEventText::CloseTxtBox() {
    ForEventView* first = viewEvent.empty() ? nullptr : viewEvent[0].Get();
    if (!first || !first->ChargeText) return false;
    first->DisableChargText();
    return true;
}

// Resets the reading state only: the routine, NowPrinting and the label stay as they are, so
// GoToNext and StopReading stop the routine before they get here.
void ForEventText::ClosedTxt() {
    NowView = false;
    NowSenNum = 0;
}

void ForEventText::SetSenNum(int _num) {
    NowSenNum = _num;
}
