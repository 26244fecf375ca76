#include "events/StickRelay.h"

#include "movement/JoyStick.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(StickRelay, GameFramework, .Field("Target", &StickRelay::Target))

JoyStick* StickRelay::Live() const {
    JoyStick* stick = Target.Get();
    return stick && stick->gameObject()->activeInHierarchy() ? stick : nullptr;
}

void StickRelay::OnPointerDown(const engine::PointerEvent& e) {
    if (JoyStick* stick = Live()) stick->OnPointerDown(e);
}

void StickRelay::OnDrag(const engine::PointerEvent& e) {
    if (JoyStick* stick = Live()) stick->OnDrag(e);
}

void StickRelay::OnPointerUp(const engine::PointerEvent& e) {
    // Released even when the stick went away meanwhile, so the child stops.
    if (JoyStick* stick = Target.Get()) stick->OnPointerUp(e);
}
