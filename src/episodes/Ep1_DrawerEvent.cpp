/*
 * Reads a chest whose bottom drawer needs a key and a yes before it opens. CanGoToNextSen is the
 * gate: it checks the key, asks, and calls OpenDrawer when the answer was yes. isOpened, restored
 * by EnterGame, then decides the pictures, the starting sentence and whether the story counts as
 * done.
 */
#include "episodes/Ep1_DrawerEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_DrawerEvent, NearEvent, )

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
constexpr int kShut = 0, kOpenPicture = 1, kOpenInRoom = 2;
constexpr int kOpened = 1;
}  // namespace

void Ep1_DrawerEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num != kOpened) return;
    isOpened = true;
    steps::ShowInRoom(*this, kOpenInRoom);
}

void Ep1_DrawerEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::ShowPicture(*this, isOpened ? kOpenPicture : kShut);
}

// Each spot reads its own drawer: the text does not move on.
void Ep1_DrawerEvent::EndText() {
    isPanelOpen = false;
    steps::ShowPicture(*this, isOpened ? kOpenPicture : kShut);
}

void Ep1_DrawerEvent::StartTxt() {
    NearEvent::StartTxt();
    // Once open, the bottom drawer shows what it holds.
    if (NowTextNum == kBottomText && isOpened) steps::SetSentence(*this, kInsideSen);
}

bool Ep1_DrawerEvent::AsksAt(int _senNum) const {
    return NowTextNum == kBottomText && !isOpened && _senNum == kOpenSen && !isPanelOpen;
}

// The bottom drawer is done once open; the top one once read.
bool Ep1_DrawerEvent::StoryDone(int _key) const {
    if (_key == kBottomText) return isOpened;
    return NearEvent::StoryDone(_key);
}

bool Ep1_DrawerEvent::CanGoToNextSen(int _senNum) {
    if (AsksAt(_senNum)) {
        CallYesOrNo();
        return false;
    }
    if (NowTextNum != kBottomText || isOpened) return NearEvent::CanGoToNextSen(_senNum);
    // Without the key the text stops here, before the question can come up.
    if (_senNum == kQuestionSen) return steps::HasItem(ItemType::KEY) && NearEvent::CanGoToNextSen(_senNum);
    if (_senNum == kOpenSen) {
        // The base is asked first, so the key is not used up on a step that is then refused.
        if (!NearEvent::CanGoToNextSen(_senNum)) return false;
        OpenDrawer();
        return true;
    }
    // While the drawer is shut, no sentence number past 4 is let through, so its contents cannot
    // be read early.
    if (_senNum > kOpenSen) return false;
    return NearEvent::CanGoToNextSen(_senNum);
}

void Ep1_DrawerEvent::OpenDrawer() {
    isOpened = true;
    steps::UseItem(ItemType::KEY);  // it stays in the drawer's lock
    steps::ShowPicture(*this, kOpenPicture);
    steps::ShowInRoom(*this, kOpenInRoom);
    steps::RecordDiary(DiaryType::Ep1_ForHelen);
    steps::StoreProgress(*this, kEp, kOpened);
}

void Ep1_DrawerEvent::SelectYes() {
    NearEvent::SelectYes();
    // This is one below kOpenSen. When step 4 is checked again, isPanelOpen makes AsksAt false,
    // and the gate goes on to OpenDrawer instead of asking.
    steps::SetSentence(*this, kQuestionSen);
    isPanelOpen = true;
}

void Ep1_DrawerEvent::SelectNo() {
    steps::StandardNo(*this);
}
