#pragma once
// The frog trash can. Its shut picture has three spots: the can (text 0) and
// its left and right ears (texts 1 and 2). Advancing one ear's text once the
// other ear has been advanced opens the can; the inside is then text 3,
// through spot 3, which is then also what the action button reads.
// Progress: 1 opened.
#include "events/NearEvent.h"

class Ep2_TrashEvent : public NearEvent {
public:
    static constexpr int kCanText = 0, kLeftEarText = 1, kRightEarText = 2, kInsideText = 3;
    static constexpr int kOpened = 1;
    static constexpr int kInsideSpot = 3;

    bool LeftEar = false;
    bool RightEar = false;
    bool isTrashOpen = false;
    // The picture the panel opens on: 0 shut, 2 open.
    int NowEventNum = 0;

    void EnterGame(int _num, int _key) override;
    void NextSentence() override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OpenEvent() override;

    void OpenTrash();

private:
    void InsideIsCurrent();
};
