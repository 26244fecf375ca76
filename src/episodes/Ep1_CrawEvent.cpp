/*
 * Carries one tool through three texts and opens the cabinet with it. The cabinet calls OpenCraw,
 * which unlocks the question; SelectYes only marks the tool as used, and EndText then does the
 * opening and stores progress 2. EnterGame rebuilds the same states from the stored number.
 */
#include "episodes/Ep1_CrawEvent.h"

#include "episodes/Ep1_CabinetEvent.h"
#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(
    Ep1_CrawEvent, NearEvent,
    .Field("cabinetEvent", &Ep1_CrawEvent::cabinetEvent).Field("NowEventNum", &Ep1_CrawEvent::NowEventNum))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
// Against the wall; dropped on the floor by the cabinet once it has pried it
// open (the panel's picture and the room's sprite).
constexpr int kLeaning = 0, kDropped = 1, kDroppedInRoom = 2;
}  // namespace

void Ep1_CrawEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == 1) {
        NowTextNum = 1;
        detectCabinet = true;
    } else if (_num == 2) {
        isCrawUsed = true;
        NowTextNum = 2;
        steps::ShowInRoom(*this, kDroppedInRoom);
        if (cabinetEvent) {
            // ShowOpened is used here and not OpenCabinet, because a restore must change the room
            // without storing progress.
            cabinetEvent->ShowOpened();
            cabinetEvent->NowTextNum = 1;
        }
        // Left true, this flag would make OpenEvent put text 1 back over text 2.
        detectCabinet = false;
    }
}

void Ep1_CrawEvent::OpenEvent() {
    NearEvent::OpenEvent();
    if (detectCabinet) NowTextNum = 1;
    steps::ShowPicture(*this, NowTextNum == 2 ? kDropped : kLeaning);
    steps::RecordDiary(DiaryType::Ep1_Craw);
}

bool Ep1_CrawEvent::AsksAt(int _senNum) const {
    // After a yes isPanelOpen is true, so sentence 1 no longer asks and the text can go on.
    return NowTextNum == 1 && _senNum == 1 && !isPanelOpen;
}

bool Ep1_CrawEvent::CanGoToNextSen(int _senNum) {
    if (AsksAt(_senNum)) {
        CallYesOrNo();
        return false;
    }
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep1_CrawEvent::EndText() {
    // Moving to text 2 makes this branch run once. After a no, isCrawUsed is still false, so the
    // question remains for the next reading.
    if (isCrawUsed && NowTextNum == 1) {
        NowTextNum = 2;
        steps::ShowInRoom(*this, kDroppedInRoom);
        if (cabinetEvent) {
            cabinetEvent->OpenCabinet();
            cabinetEvent->NowTextNum = 1;
        }
        detectCabinet = false;
        steps::StoreProgress(*this, kEp, 2);
    }
    isPanelOpen = false;
}

void Ep1_CrawEvent::SelectYes() {
    NearEvent::SelectYes();
    steps::SetSentence(*this, 0);
    isPanelOpen = true;
    isCrawUsed = true;
}

void Ep1_CrawEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep1_CrawEvent::OpenCraw() {
    NowTextNum = 1;
    detectCabinet = true;
    steps::StoreProgress(*this, kEp, 1);
}
