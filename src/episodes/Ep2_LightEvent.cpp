/*
 * Reads the light as a small state machine: sentence 2 asks, a yes raises isPanelOpen so the text
 * can pass, and sentence 3 with the rubber band swaps the running text for the sequence. nowAct is
 * true from SleepLightAct until EndAct, which restores the text, overlay and panel whether the
 * text ended or the panel was closed. rubberBand and knotted choose the picture and text shown
 * between sequences. That the light was seen is kept in the table's isViewLight, which also
 * decides whether progress is stored.
 */
#include "episodes/Ep2_LightEvent.h"

#include "episodes/Ep2_TableEvent.h"
#include "episodes/EpisodeSteps.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/OnlyTxtUI.h"
#include "events/StartEvent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "ui/MenuControls.h"

ENGINE_REGISTER(Ep2_LightEvent, NearEvent,
                .Field("rubberBand", &Ep2_LightEvent::rubberBand)
                    .Field("nowAct", &Ep2_LightEvent::nowAct)
                    .Field("_tableEvent", &Ep2_LightEvent::_tableEvent)
                    .Method("GainRubber", &Ep2_LightEvent::GainRubber)
                    .Method("SleepLightAct", &Ep2_LightEvent::SleepLightAct)
                    .Method("EndAct", &Ep2_LightEvent::EndAct)
                    .Method("ViewNext", &Ep2_LightEvent::ViewNext))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_2;
constexpr int kLightSpot = 0;
}  // namespace

bool Ep2_LightEvent::PanelIsOpen() const {
    EventManager* events = Upper ? Upper.Get() : EventManager::Instance.Get();
    return events && events->ViewText && events->ViewText->PanelOpen();
}

// With no table linked this stays false, so each finished sequence stores its progress again.
bool Ep2_LightEvent::TableSawLight() const {
    return _tableEvent && _tableEvent->isViewLight;
}

// The size test keeps a room with a single picture on picture 0: knotted or not, 1 > 1 fails.
int Ep2_LightEvent::Overview() const {
    return knotted && MyImage.size() > static_cast<size_t>(kCloser) ? kCloser : kOverview;
}

int Ep2_LightEvent::RestingText() const {
    return knotted && MyTexts.size() > static_cast<size_t>(kKnottedText) ? kKnottedText : kLightText;
}

bool Ep2_LightEvent::ReadingTheLight() const {
    return NowTextNum == kLightText || NowTextNum == kKnottedText;
}

void Ep2_LightEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    // Progress 2 implies the rubber band, since the sequence cannot start without it.
    if (_num == kRubberBand || _num == kSeen) rubberBand = true;
    if (_num == kSeen) {
        knotted = true;  // the light was pulled with the rubber band on it
        // RestingText reads knotted, so the flag has to be set first.
        NowTextNum = RestingText();
        if (_tableEvent) _tableEvent->isViewLight = true;
    }
    if (ForLightEvent* button = ForLightEvent::Instance.Get())
        button->_chargeEvent = this;
    else
        engine::Log::Warning("light " + gameObject()->Path() +
                             ": the scene has no light button, its sequence cannot be read on");
}

void Ep2_LightEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::ShowPicture(*this, Overview());
}

// Leaving in the middle of a sequence still counts as having seen it, because EndAct finds nowAct
// set.
void Ep2_LightEvent::EscapeText() {
    NearEvent::EscapeText();
    steps::ShowPicture(*this, Overview());
    EndAct();
}

// The base version is not called, so the text number is chosen here. Clearing isPanelOpen makes
// the next reading ask again.
void Ep2_LightEvent::EndText() {
    isPanelOpen = false;
    steps::ShowPicture(*this, Overview());
    steps::RecordDiary(DiaryType::Ep2_Light);
    if (nowAct)
        EndAct();
    else
        NowTextNum = RestingText();  // knotted on at a yes, the light is read as it now hangs
}

bool Ep2_LightEvent::CanGoToNextSen(int _senNum) {
    if (ReadingTheLight() && _senNum == kSequenceSen) {
        if (!rubberBand) return NearEvent::CanGoToNextSen(_senNum);
        // The request for sentence 3 turns into a move to text 1 with the index at 0. From then on
        // ReadingTheLight is false, so the sequence's own sentences 2 and 3 reach the base check
        // and neither ask nor restart it.
        SleepLightAct();
        NowTextNum = kSequenceText;
        steps::SetSentence(*this, 0);
        return true;
    }
    if (ReadingTheLight() && _senNum == kQuestionSen) {
        // After a yes, sentence 2 passes only if the text has it: a count of 3 lets it through, a
        // count of 2 ends the text.
        if (isPanelOpen) return GetSenCount() > kQuestionSen;
        CallYesOrNo();
        return false;
    }
    return NearEvent::CanGoToNextSen(_senNum);
}

// The index goes back to 1, so the next advance requests sentence 2 again and this time finds
// isPanelOpen set. The dark picture needs a third image; with fewer, the yes shows picture 1 even
// without the rubber band.
void Ep2_LightEvent::SelectYes() {
    NearEvent::SelectYes();
    isPanelOpen = true;
    const bool dark = !rubberBand && MyImage.size() > static_cast<size_t>(kOutOfReach);
    if (rubberBand) knotted = true;
    steps::ShowPicture(*this, dark ? kOutOfReach : kCloser);
    steps::SetSentence(*this, kQuestionSen - 1);
}

void Ep2_LightEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep2_LightEvent::GainRubber() {
    rubberBand = true;
    // A light already seen is not stored back as progress 1.
    if (!TableSawLight()) steps::StoreProgress(*this, kEp, kRubberBand);
}

void Ep2_LightEvent::SleepLightAct() {
    if (EventPanel* panel = MyPanel()) panel->StartLightEvent();
    steps::DisableAllSpots(*this);
    nowAct = true;
    if (OnlyTxtUI* overlay = OnlyTxtUI::Instance.Get()) overlay->OpenBlindEvent();
}

// Ends the sequence and puts the light back as it was before it. Only a
// sequence that really ran counts as the light seen: this also runs when the
// panel closes with no sequence at all.
void Ep2_LightEvent::EndAct() {
    // Copied now because nowAct is cleared before the test below needs it.
    const bool ran = nowAct;
    NowTextNum = RestingText();
    if (OnlyTxtUI* overlay = OnlyTxtUI::Instance.Get()) overlay->EndBlindEvent();
    if (EventPanel* panel = MyPanel()) {
        panel->EndLightEvent();
        // The controls come back, but the upper bar stays hidden while the
        // panel is open: the panel's closing shows it again by flipping it.
        if (PanelIsOpen() && panel->Up_ui) panel->Up_ui->gameObject()->SetActive(false);
    }
    steps::EnableSpot(*this, kLightSpot);
    nowAct = false;
    if (ran && !TableSawLight()) {
        // Once set, this makes TableSawLight true, so later sequences skip the store.
        if (_tableEvent) _tableEvent->isViewLight = true;
        steps::StoreProgress(*this, kEp, kSeen);
    }
}

void Ep2_LightEvent::ViewNext() {
    if (EventPanel* panel = MyPanel()) panel->GoNext();
}
