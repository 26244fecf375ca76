#pragma once
// A touch area over the room: a tap on a walkable node sends the character there.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

class NodeAStar;

class TestTouch : public engine::Component, public engine::PointerDownHandler {
public:
    // Nodes live on layer 10.
    static constexpr int kNodeMask = 1 << 10;
    static constexpr float kRayLength = 30;

    engine::Ref<NodeAStar> nodeAStar;

    void OnPointerDown(const engine::PointerEvent& e) override;
};
