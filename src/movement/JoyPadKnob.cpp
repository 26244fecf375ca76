/*
 * Turns the stick's offset into a direction and hands it to the cursor or the character. Update
 * samples the direction each frame and FixedUpdate applies it through TestMove, both only while
 * isJoypadPressed0 is set; JoyStick clears that flag directly on release. ParentStick must be set
 * before Initialize, which takes the cursor from it.
 */
#include "movement/JoyPadKnob.h"

#include <cmath>

#include "movement/CursorMove.h"
#include "movement/JoyStick.h"
#include "movement/MovePlayer.h"
#include "platform/Reflect.h"
#include "platform/ui/RectTransform.h"

ENGINE_REGISTER(JoyPadKnob, GameFramework,
                .Field("fingerID0", &JoyPadKnob::fingerID0).Field("isJoyStick", &JoyPadKnob::isJoyStick))

void JoyPadKnob::Initialize(MovePlayer* _player) {
    knobCenter0 = transform().position().xy();
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        auto corners = rect->GetWorldCorners();
        radius0 = corners[2].x - corners[1].x;
    }
    mainPlayer0 = _player;
    CheckTouchNum = -1;
    CheckIndex = -1;
    isJoypadPressed0 = false;
    MyCursor = ParentStick ? ParentStick->MyCursor : nullptr;
}

engine::Vector2 JoyPadKnob::PoolInput() const {
    // Only the direction is kept, not how far the knob is pushed: an offset of (30, 40) gives
    // (0.6, 0.8), as (3, 4) does.
    return ParentStick ? ParentStick->SaveLocalPos.Normalized() : engine::Vector2{};
}

void JoyPadKnob::Update() {
    if (isJoyStick && isJoypadPressed0) _moveVector = PoolInput();
}

void JoyPadKnob::FixedUpdate() {
    // A knob let go drives nothing: it stops asking for the physics steps
    // until the stick is pressed again (Hold), so a room at rest calls no script.
    if (!isJoyStick || !isJoypadPressed0) {
        ListFor(engine::kCallsFixedUpdate, false);
        return;
    }
    TestMove();
}

void JoyPadKnob::Hold() {
    isJoypadPressed0 = true;
    // Setting the flag alone would not restart the drive, since FixedUpdate takes itself off this
    // list when it runs unpressed.
    ListFor(engine::kCallsFixedUpdate, true);
}

void JoyPadKnob::TestMove() {
    if (!isJoyStick || !isJoypadPressed0) return;
    angle = std::atan2(_moveVector.y, _moveVector.x);
    if (ParentStick && ParentStick->isForCursor) {
        if (MyCursor) MyCursor->MoveTest(_moveVector);
    } else if (mainPlayer0) {
        mainPlayer0->MoveTest(_moveVector);
    }
}

void JoyPadKnob::HandleInput() {
    _moveVector = PoolInput();
}

void JoyPadKnob::ReleaseKnob() {
    isJoypadPressed0 = false;
    _moveVector = {0, 0};
    CheckTouchNum = -1;
    CheckIndex = -1;
}
