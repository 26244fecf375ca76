#pragma once
// The knob of the stick. While the stick is held it turns the stick's offset
// into a unit direction every frame and drives the character or the cursor
// with it every physics step.
#include "base/GameFramework.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class CursorMove;
class JoyStick;
class MovePlayer;

class JoyPadKnob : public GameFramework {
public:
    engine::Ref<MovePlayer> mainPlayer0;
    engine::Vector2 knobCenter0{};
    float radius0 = 0;
    int fingerID0 = 0;
    bool isJoypadPressed0 = false;
    engine::Ref<JoyStick> ParentStick;
    bool isJoyStick = false;
    engine::Vector2 _moveVector{};
    float angle = 0;
    int CheckTouchNum = -1;
    int CheckIndex = -1;
    engine::Ref<CursorMove> MyCursor;

    void Initialize(MovePlayer* _player);
    void Update() override;
    void FixedUpdate() override;
    void TestMove();
    // Pressed: drives the character or the cursor every physics step from now on.
    void Hold();
    engine::Vector2 PoolInput() const;
    void HandleInput();
    void ReleaseKnob();
};
