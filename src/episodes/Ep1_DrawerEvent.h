#pragma once
// The chest of drawers. Spot 0 reads the top drawer (text 0), spot 1 the stuck
// bottom drawer (text 1); the texts never move on by themselves. The bottom
// drawer has a tiny lock: sentence 2 finds the keyhole, and with the ship's
// little key sentence 3 asks whether to try it; yes opens the drawer as
// sentence 4 starts (the key stays in its lock: KEY is used up; progress 1;
// picture 1, the open drawer, and the room draws picture 2, the chest with
// its bottom drawer pulled out). Later readings of text 1 start at the
// drawer's contents (sentence 5). Without the key text 1 stops after
// sentence 2; no leaves it as it was.
// Scene data: pictures 0 the chest shut, 1 the bottom drawer open, 2 the same
// in the room; text 1
// with at least 6 sentences. Diary: Ep1_ForHelen (the letter inside).
#include "events/NearEvent.h"

class Ep1_DrawerEvent : public NearEvent {
public:
    bool isOpened = false;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    bool StoryDone(int _key) const override;
    bool AsksAt(int _senNum) const override;
    void OpenEvent() override;
    void StartTxt() override;
    void SelectYes() override;
    void SelectNo() override;

    static constexpr int kBottomText = 1;
    static constexpr int kKeyholeSen = 2, kQuestionSen = 3, kOpenSen = 4, kInsideSen = 5;

private:
    void OpenDrawer();
};
