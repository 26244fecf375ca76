#pragma once
// A bare node tracker for trying out the grid and node layouts.
#include "base/GameFramework.h"
#include "platform/Ref.h"

class Node;

class TestPlayer : public GameFramework {
public:
    engine::Ref<Node> NowNode;
    DIRECTION _direct = DIRECTION::FORWARD;
    engine::Ref<engine::GameObject> BeforePoint;
    engine::Ref<engine::GameObject> goalPoint;
    float MoveSpeed = 0;

    void StartMove() {}
    void Update() override {}
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
