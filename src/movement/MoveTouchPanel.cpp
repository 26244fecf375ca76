/*
 * Turns a press into a ray cast from the pressed world point: a hit tagged "EventClick" goes to
 * the current RoomTaps as an area, anything else as a bare point.
 */
#include "movement/MoveTouchPanel.h"

#include "movement/EventKey.h"
#include "movement/NodeAStar.h"
#include "movement/RoomTaps.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "platform/render/Camera.h"

ENGINE_REGISTER(MoveTouchPanel, GameFramework, .Method("Initialize", &MoveTouchPanel::Initialize))

void MoveTouchPanel::Initialize() {
    nodeAStar = NodeAStar::Instance;
}

void MoveTouchPanel::OnPointerDown(const engine::PointerEvent& e) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    engine::Vector3 w = cam->ScreenToWorldPoint({e.pressPosition.x, e.pressPosition.y, 0});
    // The panel's own z axis in world space, of which the cast takes only x and y: for an
    // unrotated panel that is (0, 0).
    engine::Vector3 forward = transform().TransformPoint({0, 0, 1}) - transform().position();
    auto hit = engine().physics2D().Raycast({w.x, w.y}, {forward.x, forward.y}, kRayLength, kClickMask);
    RoomTaps* room = RoomTaps::Current();
    if (!hit || !hit.collider->gameObject()->CompareTag("EventClick")) {
        if (room) room->TapWorld({w.x, w.y});
        return;
    }
    // Stays empty when the area has no EventKey; the room is still told that an area was tapped.
    std::optional<int> key;
    if (auto* holder = hit.collider->GetComponent<EventKey>()) key = holder->TapKey();
    if (room)
        room->TapArea(key);
    else
        engine::Log::Warning("tapped " + hit.collider->gameObject()->Path() +
                             " but the scene has no event manager");
}
