#pragma once
// The door upstairs, the way to episode 2. It is absent from the room until
// the lock opens it (progress 1, kept from then on). Walking into it opens its
// panel and prints spot 0's text at once; sentence 1 asks whether to go; yes
// fades out and loads the scene of the TestMoveScene on the same object, no
// closes the text box. Its text never moves on.
// Scene data: a TestMoveScene on the same object (the scene number); text 0
// with the question at sentence 1 (at least 2 sentences). Diary: Ep1_Door.
#include "events/NearEvent.h"

class Ep1_DoorEvent : public NearEvent {
public:
    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    bool OpensOnArrival() const override { return true; }
    void OpenEvent() override;
    void SelectYes() override;
    void SelectNo() override;

    void MoveToOtherScene();
    // Called by the lock: the door becomes present and stores 1.
    void OpenDoor();
};
