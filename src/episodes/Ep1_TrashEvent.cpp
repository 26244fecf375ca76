/*
 * Takes a bin from closed to searched and then to a clue found, storing each step as progress.
 * gainGlove marks the search and OnceView the clue passed to paperEvent; together they decide
 * which sentences may be read and where text 0 starts. CanGoToNextSen brings both steps about as
 * the texts advance, and EnterGame rebuilds the flags from the stored number.
 */
#include "episodes/Ep1_TrashEvent.h"

#include "episodes/Ep1_PaperEvent.h"
#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(Ep1_TrashEvent, NearEvent,
                .Field("changeImg", &Ep1_TrashEvent::changeImg)
                    .Field("NowEventNum", &Ep1_TrashEvent::NowEventNum)
                    .Field("paperEvent", &Ep1_TrashEvent::paperEvent))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
}

void Ep1_TrashEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num != 1 && _num != 2) return;
    gainGlove = true;
    ShowTippedInRoom();
    if (_num == 2) {
        OnceView = true;
        // The paper is told again here, because sentence 4 no longer does it once OnceView is set.
        if (paperEvent) paperEvent->OpenRelate(0);
    }
    if (NowEventNum <= 0) NowEventNum = 1;
}

void Ep1_TrashEvent::EndText() {
    NearEvent::EndText();
}

void Ep1_TrashEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::ShowPicture(*this, NowEventNum);
    if (gainGlove)
        steps::DisableSpot(*this, 1);
    else
        steps::RecordDiary(DiaryType::Ep1_Trash);
}

bool Ep1_TrashEvent::AsksAt(int _senNum) const {
    return NowTextNum == 1 && !gainGlove && _senNum == 1 && !isPanelOpen;
}

bool Ep1_TrashEvent::CanGoToNextSen(int _senNum) {
    if (AsksAt(_senNum)) {
        CallYesOrNo();
        return false;
    }
    if (NowTextNum == 1) {
        // SelectYes rewound the text to 0 and set isPanelOpen, so sentence 1 comes round again
        // without a question and the search happens now. GainGlove sets gainGlove, which keeps
        // this from running a second time.
        if (!gainGlove && _senNum == 1) GainGlove();
        return _senNum < GetSenCount(1);
    }
    if (gainGlove) {
        // The count is checked before the clue: with only 4 sentences, a request for 4 would be
        // refused here and the clue not related.
        if (_senNum >= GetSenCount()) return false;
        if (_senNum == 4 && !OnceView) {
            OnceView = true;
            if (paperEvent) paperEvent->OpenRelate(0);
            steps::StoreProgress(*this, kEp, 2);
        }
        return true;
    }
    // Before the search text 0 has just sentences 0 and 1; a request for 2 is refused.
    return _senNum == 1;
}

void Ep1_TrashEvent::StartTxt() {
    if (NowTextNum == 0 && gainGlove) steps::SetSentence(*this, OnceView ? 4 : 2);
}

void Ep1_TrashEvent::SelectYes() {
    NearEvent::SelectYes();
    steps::SetSentence(*this, 0);
    isPanelOpen = true;
}

void Ep1_TrashEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep1_TrashEvent::GainGlove() {
    gainGlove = true;
    if (NowEventNum <= 0) {
        NowEventNum = 1;
        steps::ShowPicture(*this, 1);
        steps::DisableSpot(*this, 1);
    }
    ShowTippedInRoom();
    steps::StoreProgress(*this, kEp, 1);
    steps::RecordDiary(DiaryType::Ep1_OpenTrash);
}

// Tipped over and sifted through: so the room draws it from then on.
void Ep1_TrashEvent::ShowTippedInRoom() {
    if (!changeImg) return;
    if (auto* room = GetComponent<engine::SpriteRenderer>()) room->sprite = changeImg;
}
