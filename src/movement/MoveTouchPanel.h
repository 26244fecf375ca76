#pragma once
// A touch area that opens the event of a tapped clickable area (an object
// tagged "EventClick"). The stick hides it while it drives the event cursor.
#include <functional>
#include <optional>

#include "base/GameFramework.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

class NodeAStar;

class MoveTouchPanel : public GameFramework, public engine::PointerDownHandler {
public:
    // Layers 10 and 13.
    static constexpr int kClickMask = (1 << 10) | (1 << 13);
    static constexpr float kRayLength = 50;

    // How a tapped area opens its event: SetText(key) on the event manager
    // when the area carries a key holder, SetText() when it does not. The
    // event manager installs this when it is created.
    static inline std::function<void(std::optional<int> key)> SetText;
    // A tap on the room that hit no clickable area: the event manager opens the
    // chosen object when the tap lands on it, and answers whether it did.
    static inline std::function<bool(engine::Vector2 world)> TapWorld;

    engine::Ref<NodeAStar> nodeAStar;

    void Initialize();
    void OnPointerDown(const engine::PointerEvent& e) override;
};
