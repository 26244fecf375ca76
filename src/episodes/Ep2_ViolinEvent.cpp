/*
 * Holds the violin's text at its question until a yes raises isPanelOpen, and lowers the flag at
 * the end so the next reading asks again.
 */
#include "episodes/Ep2_ViolinEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_ViolinEvent, NearEvent)

// The text does not move on.
void Ep2_ViolinEvent::EndText() {
    isPanelOpen = false;
    steps::RecordDiary(DiaryType::Ep2_Violin);
}

bool Ep2_ViolinEvent::AsksAt(int _senNum) const {
    return _senNum == kQuestionSen && !isPanelOpen;
}

bool Ep2_ViolinEvent::CanGoToNextSen(int _senNum) {
    if (AsksAt(_senNum)) {
        CallYesOrNo();
        return false;
    }
    // After a yes, sentence 2 passes without the base check.
    return _senNum == kQuestionSen || NearEvent::CanGoToNextSen(_senNum);
}

void Ep2_ViolinEvent::SelectYes() {
    NearEvent::SelectYes();
    isPanelOpen = true;
    steps::SetSentence(*this, kQuestionSen - 1);
    steps::RecordDiary(DiaryType::Ep2_ViolinPaper);
}

void Ep2_ViolinEvent::SelectNo() {
    steps::StandardNo(*this);
}
