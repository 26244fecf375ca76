#pragma once
// The closet. Text 0 is the closet; text 1 is its locked door, unlocked at
// its first advance with the closet key from the doll house, which shows the
// drawing inside; later readings of text 1 start at sentence 2 over the
// drawing. The room's closet sprite `openImg` shows it open from then on.
// Diary: Ep2_Closet, Ep2_BloodClose (her red dress inside), Ep2_Drawing.
// Progress: 1 unlocked.
#include "events/NearEvent.h"

namespace engine {
class SpriteRenderer;
}

class Ep2_ClosetEvent : public NearEvent {
public:
    static constexpr int kClosetText = 0, kDoorText = 1;
    static constexpr int kUnlocked = 1;
    static constexpr int kKeySen = 1, kDrawingSen = 2;

    bool _useKey = false;
    engine::Ref<engine::SpriteRenderer> openImg;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    bool StoryDone(int _key) const override;
    void OpenEvent() override;
    void StartTxt() override;

    void UseKey();
};
