/*
 * Switches one panel between two views. Each view method sets the spots, NowTextNum and the view
 * text, then calls EndText itself, so the diary entry is recorded as soon as a photo appears and
 * not just when its text has been read.
 */
#include "episodes/Ep1_PhotoEvent.h"

#include "episodes/EpisodeSteps.h"
#include "events/EventManager.h"
#include "events/StartEvent.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_PhotoEvent, NearEvent, )

void Ep1_PhotoEvent::ChangeLeftRight(bool isLeft) {
    if (isLeft)
        ViewLeftPhoto();
    else
        ViewRightPhoto();
}

void Ep1_PhotoEvent::EndText() {
    steps::CloseTextBox(*this);
    if (NowTextNum == 2)
        steps::RecordDiary(DiaryType::Ep1_RightPhoto);
    else if (NowTextNum == 0)
        steps::RecordDiary(DiaryType::Ep1_LeftPhoto);
}

void Ep1_PhotoEvent::OpenEvent() {
    NearEvent::OpenEvent();
    ViewLeftPhoto();
}

void Ep1_PhotoEvent::CurrentSpot(int k) {
    // The event's own manager goes first; the global instance stands in when Upper is empty.
    EventManager* mgr = Upper ? Upper.Get() : EventManager::Instance.Get();
    if (mgr && mgr->ViewText) mgr->ViewText->ChangeChargeText(k);
}

void Ep1_PhotoEvent::ViewLeftPhoto() {
    steps::DisableSpot(*this, 2);
    steps::EnableSpot(*this, 1);
    steps::EnableSpot(*this, 0);
    // This must come before EndText, which picks the diary entry from NowTextNum.
    NowTextNum = 0;
    CurrentSpot(0);
    EndText();
}

void Ep1_PhotoEvent::ViewRightPhoto() {
    steps::DisableSpot(*this, 0);
    steps::DisableSpot(*this, 1);
    steps::EnableSpot(*this, 2);
    NowTextNum = 2;
    CurrentSpot(2);
    EndText();
}
