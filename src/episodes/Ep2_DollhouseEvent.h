#pragma once
// The doll house with its piano. The two lamps press keys on it; switching
// them in the order of `answerKey` (true the left lamp) opens the piano, and
// reading inside (text 1, through the piano's spot 1) gives the closet key.
// Progress: 1 piano open, 2 key taken.
#include <vector>

#include "events/NearEvent.h"

class Ep2_DollhouseEvent : public NearEvent {
public:
    static constexpr int kHouseText = 0, kInsideText = 1;
    static constexpr int kPianoOpen = 1, kKeyTaken = 2;
    static constexpr int kHouseSpot = 0, kPianoSpot = 1;

    // No effect; kept for the scenes.
    int NowEventNum = 0;
    std::vector<bool> answerKey;
    // The presses that follow the order so far; lost at each load.
    std::vector<bool> enterKey;
    bool isPianoOpened = false;
    bool earnKey = false;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OpenEvent() override;
    void StartTxt() override;

    void EarnKey();
    void OpenPiano();
    void PasswordKey(bool isLeft);
};
