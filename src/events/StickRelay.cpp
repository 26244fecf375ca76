/*
 * Hands finger events on this object to the JoyStick in Target, then lines up Knob with the
 * stick's own knob. Presses and drags reach the stick only while it is active in the scene; a
 * release needs only that it still exists.
 */
#include "events/StickRelay.h"

#include "movement/JoyStick.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(StickRelay, GameFramework,
                .Field("Target", &StickRelay::Target).Field("Knob", &StickRelay::Knob))

JoyStick* StickRelay::Live() const {
    JoyStick* stick = Target.Get();
    return stick && stick->gameObject()->activeInHierarchy() ? stick : nullptr;
}

void StickRelay::FollowKnob() {
    engine::GameObject* picture = Knob.Get();
    JoyStick* stick = Target.Get();
    engine::GameObject* real = stick ? stick->gameObject()->GetChild(0) : nullptr;
    if (!picture || !real) return;
    // Only the offset from the stick's centre is carried over: with the stick at (100, 100), its
    // first child at (110, 95) and this object at (300, 200), the picture goes to (310, 195).
    const engine::Vector3 offset = real->transform.position() - stick->transform().position();
    const engine::Vector3 centre = transform().position();
    picture->transform.SetPosition({centre.x + offset.x, centre.y + offset.y, 0});
}

void StickRelay::OnPointerDown(const engine::PointerEvent& e) {
    if (JoyStick* stick = Live()) stick->OnPointerDown(e);
    FollowKnob();
}

void StickRelay::OnDrag(const engine::PointerEvent& e) {
    if (JoyStick* stick = Live()) stick->OnDrag(e);
    FollowKnob();
}

void StickRelay::OnPointerUp(const engine::PointerEvent& e) {
    // Released even when the stick went away meanwhile, so the child stops.
    if (JoyStick* stick = Target.Get()) stick->OnPointerUp(e);
    FollowKnob();
}
