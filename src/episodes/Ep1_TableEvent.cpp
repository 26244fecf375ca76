/*
 * Runs a panel where two of the texts stop to ask before they show a picture. CanGoToNextSen puts
 * the question, SelectYes switches the picture and rewinds the text, and EndText brings the table
 * back. isPanelOpen carries the answer between them: once a yes has set it, the same sentence
 * passes without a question.
 */
#include "episodes/Ep1_TableEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_TableEvent, NearEvent, .Field("NowEventNum", &Ep1_TableEvent::NowEventNum))

namespace {
constexpr int kChild = 1, kDeath = 2;
}

void Ep1_TableEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
}
void Ep1_TableEvent::NextSentence() {
    NearEvent::NextSentence();
}
void Ep1_TableEvent::OpenEvent() {
    NearEvent::OpenEvent();
}
void Ep1_TableEvent::StartTxt() {
    NearEvent::StartTxt();
}
void Ep1_TableEvent::CallYesOrNo() {
    NearEvent::CallYesOrNo();
}

bool Ep1_TableEvent::AsksAt(int _senNum) const {
    return (NowTextNum == kChild || NowTextNum == kDeath) && _senNum == 1 && !isPanelOpen;
}

// After a yes the text is back at sentence 0, so the next advance asks for 1 again; isPanelOpen is
// now true, AsksAt gives false and the text reads on. With 2 sentences, 1 passes and 2 is refused.
bool Ep1_TableEvent::CanGoToNextSen(int _senNum) {
    if (AsksAt(_senNum)) {
        CallYesOrNo();
        return false;
    }
    if (NowTextNum == kChild || NowTextNum == kDeath) {
        if (_senNum == 1) return GetSenCount(NowTextNum) > 1;
        return _senNum < GetSenCount(NowTextNum);
    }
    if (NowTextNum == 0) return NearEvent::CanGoToNextSen(_senNum);
    return false;
}

void Ep1_TableEvent::SelectYes() {
    NearEvent::SelectYes();
    if (NowTextNum == kDeath) {
        // The paper is already on show, so a further yes must not rewind its text.
        if (NowEventNum > 0) return;
        NowEventNum = 1;
        isPanelOpen = true;
        steps::SetSentence(*this, 0);
        steps::ShowPicture(*this, 1);
        steps::DisableAllSpots(*this);
        steps::RecordDiary(DiaryType::Ep1_DeathPaper);
    } else if (NowTextNum == kChild) {
        isPanelOpen = true;
        steps::SetSentence(*this, 0);
        nowViewing = true;
        steps::ShowPicture(*this, 2);
        steps::DisableAllSpots(*this);
        steps::RecordDiary(DiaryType::Ep1_ChildPicture);
    }
}

void Ep1_TableEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep1_TableEvent::BackToTable() {
    steps::ShowPicture(*this, 0);
    for (int k = 0; k <= 2; ++k) steps::EnableSpot(*this, k);
}

// NowEventNum 1 marks the death paper and nowViewing the child's picture. Clearing isPanelOpen
// lets the question come up again at the next reading.
void Ep1_TableEvent::EndText() {
    if (NowEventNum == 1) {
        NowEventNum = 0;
        BackToTable();
    } else {
        if (nowViewing) {
            BackToTable();
            nowViewing = false;
        }
        steps::RecordDiary(DiaryType::Ep1_Table);
    }
    isPanelOpen = false;
}
