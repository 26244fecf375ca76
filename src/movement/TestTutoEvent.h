#pragma once
// The first game's scripted walk: after the tutorial fade the character walks
// by itself down, left, right and up, stops facing up, and the overlay shows
// the tutorial text; reading it to the end comes back here to finish.
#include "base/GameFramework.h"
#include "data/ProgressHooks.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class MovePlayer;

class TestTutoEvent : public GameFramework, public TutorialWalk {
public:
    static constexpr double kDownSeconds = 1.5;
    static constexpr double kLeftSeconds = 1.0;
    static constexpr double kRightSeconds = 1.0;
    static constexpr double kUpSeconds = 1.5;

    static inline engine::Ref<TestTutoEvent> Instance;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void StartTutoMove() override;
    void MoveTuto();
    engine::Routine GoDown();
    engine::Routine GoLeft();
    engine::Routine GoRight();
    engine::Routine GoUp();
    void EndTuto();

    bool moving() const { return isMoving; }
    engine::Vector2 direction() const { return goVec; }

private:
    bool isMoving = false;
    engine::Ref<MovePlayer> moveBody;
    engine::Vector2 goVec{0, -1};
};
