/*
 * Leads the player through a cabinet in three stored steps: cabinet opened (1), bear cut open (2),
 * box opened (3). Texts 0 to 3 belong to the shut cabinet, the inside, the box and the bear, and
 * CanGoToNextSen hands the check to the gate of the running text. Items tie the steps together:
 * the bear takes SCISSORS and gives BOX_KEY, which the box needs.
 */
#include "episodes/Ep1_CabinetEvent.h"

#include "episodes/Ep1_CrawEvent.h"
#include "episodes/EpisodeSteps.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(Ep1_CabinetEvent, NearEvent,
                .Field("_cabinetInner", &Ep1_CabinetEvent::_cabinetInner)
                    .Field("crawEvent", &Ep1_CabinetEvent::crawEvent)
                    .Field("paperEvent", &Ep1_CabinetEvent::paperEvent))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
constexpr int kInside = 1, kBox = 2, kBear = 3;
constexpr int kInsidePicture = 1, kInsideCutPicture = 6, kInsideEmptiedPicture = 7;
}  // namespace

// Progress is cumulative, so a higher value runs through the lower steps too: 2 sets the cabinet
// and the bear open, 3 the box as well. Values outside 1 to 3 open nothing.
void Ep1_CabinetEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num < 1 || _num > 3) return;
    if (_cabinetInner) _cabinetInner->SetEnabled(true);
    isOpened = true;
    if (_num < 2) return;
    isBearOpened = true;
    startOpen = false;
    if (_num < 3) return;
    steps::UseItem(ItemType::BOX_KEY);
    isBoxOpened = true;
}

// The inside as the player left it: the bear whole or cut open, the box
// shut or opened (a room without those pictures shows the first inside).
void Ep1_CabinetEvent::ShowInside() {
    // The box is tested first because it is opened after the bear, when both flags are set.
    // Picture 7 needs at least 8 pictures; with only 7 an opened box falls back to picture 6.
    int inside = kInsidePicture;
    if (isBoxOpened && MyImage.size() > static_cast<size_t>(kInsideEmptiedPicture))
        inside = kInsideEmptiedPicture;
    else if (isBearOpened && MyImage.size() > static_cast<size_t>(kInsideCutPicture))
        inside = kInsideCutPicture;
    steps::ShowPicture(*this, inside);
    steps::DisableSpot(*this, 0);
    for (int k = 1; k <= 3; ++k) steps::EnableSpot(*this, k);
}

void Ep1_CabinetEvent::OpenEvent() {
    if (isOpened) {
        ShowInside();
    } else {
        steps::ShowPicture(*this, 0);
        steps::EnableSpot(*this, 0);
        for (int k = 1; k <= 3; ++k) steps::DisableSpot(*this, k);
    }
    startOpen = false;
}

// A close-up leaves just its own spot enabled. A bear or box that is already open starts at
// sentence 4 or 2, past its question.
void Ep1_CabinetEvent::StartTxt() {
    NearEvent::StartTxt();
    if (NowTextNum == kBear) {
        steps::DisableAllSpots(*this);
        steps::EnableSpot(*this, kBear);  // its sparkle on the bear's tummy, where the text leads
        if (isBearOpened) {
            steps::ShowPicture(*this, 5);
            steps::SetSentence(*this, 4);
        } else {
            steps::ShowPicture(*this, 4);
            steps::RecordDiary(DiaryType::Ep1_Bear);
        }
    } else if (NowTextNum == kBox) {
        steps::DisableAllSpots(*this);
        steps::EnableSpot(*this, kBox);  // its sparkle on the box's lock
        if (isBoxOpened) {
            steps::ShowPicture(*this, 3);
            steps::SetSentence(*this, 2);
        } else {
            steps::ShowPicture(*this, 2);
        }
    } else if (NowTextNum == 0) {
        steps::RecordDiary(DiaryType::Ep1_Cabinet);
    }
}

// Here s is the sentence about to be printed, counted from 0. Without scissors the text stops
// after sentence 1; with them it reaches the question at 3, and a yes lets 3 through and opens the
// bear. Once it is open, checks up to 4 lead to sentence 4 and 5 is refused.
bool Ep1_CabinetEvent::BearGate(int s) {
    if (isBearOpened) {
        if (s > 4) return false;
        steps::SetSentence(*this, 4);
        return true;
    }
    const bool scissors = steps::HasItem(ItemType::SCISSORS);
    if (s == 3) {
        if (!scissors) return false;
        if (!isPanelOpen) {
            CallYesOrNo();
            return false;
        }
        // Checked before items change hands: a text with no sentence 3 must not cost the scissors.
        if (GetSenCount(kBear) <= 3) return false;
        isBearOpened = true;
        steps::ShowPicture(*this, 5);  // the seam cut open, as the sentence says
        steps::GainItem(ItemType::BOX_KEY);
        steps::UseItem(ItemType::SCISSORS);
        steps::RecordDiary(DiaryType::Ep1_OpenBear);
        steps::StoreProgress(*this, kEp, 2);
        startOpen = false;
        return true;
    }
    if (s == 2) return scissors && GetSenCount(kBear) > 2;
    return s < GetSenCount(kBear);
}

// Without the key only sentence 0 shows. With it sentence 1 may follow, and 2 first asks, then
// opens the box after a yes.
bool Ep1_CabinetEvent::BoxGate(int s) {
    if (isBoxOpened) return s < GetSenCount(kBox);
    const bool key = steps::HasItem(ItemType::BOX_KEY);
    if (s == 1) return key && GetSenCount(kBox) > 1;
    if (s == 2) {
        if (!key) return false;
        if (!isPanelOpen) {
            CallYesOrNo();
            return false;
        }
        if (GetSenCount(kBox) <= 2) return false;
        OpenBox();
        startOpen = false;
        return true;
    }
    return false;
}

bool Ep1_CabinetEvent::CanGoToNextSen(int _senNum) {
    if (!isOpened) return NearEvent::CanGoToNextSen(_senNum);
    if (NowTextNum == kBear) return BearGate(_senNum);
    if (NowTextNum == kBox) return BoxGate(_senNum);
    if (NowTextNum == kInside) return _senNum < GetSenCount(kInside);
    return false;
}

void Ep1_CabinetEvent::EndText() {
    if (crawEvent && crawEvent->NowTextNum != 2 && NowTextNum == 0) crawEvent->OpenCraw();
    // Puts the whole inside and its spots back after a close-up; StartTxt does not change them for
    // the inside's own text.
    if (isOpened && NowTextNum != kInside) ShowInside();
    // Cleared so that a later reading asks its question again.
    isPanelOpen = false;
    startOpen = false;
}

void Ep1_CabinetEvent::SelectYes() {
    NearEvent::SelectYes();
    // Goes to the sentence before the one that opens something: 2 for the bear, whose gate acts at
    // 3, and 1 for the box, whose gate acts at 2. The panel flag set below lets that check pass.
    if (NowTextNum == kBear) {
        steps::SetSentence(*this, 2);
        startOpen = true;
    } else if (NowTextNum == kBox) {
        steps::SetSentence(*this, 1);
        startOpen = true;
    }
    isPanelOpen = true;
}

void Ep1_CabinetEvent::SelectNo() {
    steps::StandardNo(*this);
}

void Ep1_CabinetEvent::ShowOpened() {
    if (_cabinetInner) _cabinetInner->SetEnabled(true);
    isOpened = true;
    steps::RecordDiary(DiaryType::Ep1_OpenCabninet);
    if (paperEvent) paperEvent->SetActive(true);
}

void Ep1_CabinetEvent::OpenCabinet() {
    ShowOpened();
    steps::StoreProgress(*this, kEp, 1);
}

void Ep1_CabinetEvent::OpenBox() {
    steps::UseItem(ItemType::BOX_KEY);
    isBoxOpened = true;
    steps::ShowPicture(*this, 3);  // the clock inside, its hands at 3:40
    steps::RecordDiary(DiaryType::Ep1_Clock);
    steps::StoreProgress(*this, kEp, 3);
}
