#pragma once
// The door back down to episode 1. Walking into it opens its panel and prints
// its first sentence; sentence 1 asks whether to go down. Yes fades out and
// loads the scene of the door's TestMoveScene, and tells episode 1 that the
// child comes back from upstairs (place 1, the return spawn point). The door
// stores no progress.
#include "events/NearEvent.h"

class Ep2_DoorEvent : public NearEvent {
public:
    static constexpr int kQuestionSen = 1;

    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    bool OpensOnArrival() const override { return true; }
    void SelectYes() override;
    void SelectNo() override;

    void MoveToOtherScene();
};
