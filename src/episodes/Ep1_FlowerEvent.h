#pragma once
// The dried flower. Text 0 asks at sentence 2 (yes reads on, no ends it);
// when text 0 ends the flower moves to text 1, the memo, and records it. Once
// the ship has been seen, the memo's sentence 1 hands the water to the ship
// (ship 2, flower 2); before that the memo stops after its first sentence.
// Scene data: RelateEvent (the ship's object), eventClick (bool, no effect).
// Pictures: 0 the vase full of water, 1 the vase emptied into the ship, 2 the
// emptied vase for the room's own sprite (without 1 and 2 the vase stays full).
// Texts: 0 the flower (question at 2), 1 the memo (at least 2 sentences).
// Diary: Ep1_Flower, Ep1_FlowerMemo.
#include "events/NearEvent.h"

class Ep1_ShipEvent;

class Ep1_FlowerEvent : public NearEvent {
public:
    bool isDetectShip = false;
    bool eventClick = false;
    int nowEventCount = 0;
    bool isOpened = false;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void SelectYes() override;
    void SelectNo() override;

    // Called by the ship when it has been seen.
    void ContectShip();

private:
    Ep1_ShipEvent* Ship() const;
    // The water is in the ship: the room shows the vase empty.
    void RoomShowsPoured();
};
