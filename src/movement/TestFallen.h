#pragma once
// A small trigger that drops the character; what calls Fall (an animation
// event or a control) is up to the scene.
#include "base/GameFramework.h"
#include "platform/Ref.h"

class MovePlayer;

class TestFallen : public GameFramework {
public:
    void Start() override;
    void Fall();

private:
    engine::Ref<MovePlayer> player;
};
