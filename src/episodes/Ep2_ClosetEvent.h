#pragma once
// The closet. Text 0 is the closet; text 1 is its locked door, unlocked at
// its first advance with the closet key from the doll house, which shows the
// drawing inside; later readings of text 1 start at sentence 2 over the
// drawing. The room's closet sprite `openImg` shows it open from then on.
// Pictures: 0 shut, 1 open (the closet from its unlocking on), 2 the
// drawing, shown without spots. Spots: 0 the closet, 1 its door; once open
// they are laid out from `openPos` (on the open closet: its inside, the
// drawing pinned inside the door), else where `eventPos` puts them.
// Diary: Ep2_Closet, Ep2_BloodClose (her red dress inside), Ep2_Drawing.
// Progress: 1 unlocked.
#include <vector>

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
    std::vector<EventPosition> openPos;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void StartTxt() override;

    void UseKey();

private:
    // The closet as it stands: shut, or open once unlocked.
    int Overview() const;
    // The spots where the picture on show has what they mark.
    void LayOutSpots();
    void ShowDrawing();
};
