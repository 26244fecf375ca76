#pragma once
// The ship in a bottle. Its first opening tells the flower (ship 1, flower 1).
// With water from the flower (progress 2), sentence 2 of text 0 shows the key
// and gives KEY (progress 3); without water, or with KEY owned, text 0 ends
// after sentence 1. Text 1 asks at sentence 1 whether to look inside; yes
// shows the inside from sentence 1 on. Every end of a text puts the panel back
// on picture 0 with spots 0 and 1; the text number never moves on by itself.
// Scene data: RelateEvent (the flower's object). Pictures: 0 ship, 1 inside,
// 2 the key. Spots 0 and 1. Texts: 0 the ship (at least 3 sentences, the key
// at 2), 1 looking inside (question at 1, at least 2 sentences). Diary:
// Ep1_Ship, Ep1_ShipInside, Ep1_ShipKey.
#include "events/NearEvent.h"

class Ep1_FlowerEvent;

class Ep1_ShipEvent : public NearEvent {
public:
    bool readyWater = false;
    bool openOnce = false;
    // The little key fished out (stored as progress 3).
    bool keyTaken = false;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    bool StoryDone(int _key) const override;
    bool AsksAt(int _senNum) const override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void StartTxt() override;
    void SelectYes() override;
    void SelectNo() override;

    // Called by the flower when its memo hands the water over.
    void GetWater();

private:
    Ep1_FlowerEvent* Flower() const;
    void TellFlower();
};
