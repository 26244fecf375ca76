#pragma once
// A touch area that opens the event of a tapped clickable area (an object
// tagged "EventClick") through the room's RoomTaps, with the area's key when
// it carries a key holder; other taps go to the room as they are. The stick
// hides it while it drives the event cursor.

#include "base/GameFramework.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

class NodeAStar;

class MoveTouchPanel : public GameFramework, public engine::PointerDownHandler {
public:
    // Layers 10 and 13.
    static constexpr int kClickMask = (1 << 10) | (1 << 13);
    static constexpr float kRayLength = 50;

    engine::Ref<NodeAStar> nodeAStar;

    void Initialize();
    void OnPointerDown(const engine::PointerEvent& e) override;
};
