#pragma once
// A picture of the stick on a screen that lies over the real one (the
// tutorial's words): a finger on it works the real stick underneath, so the
// child walks while the words say how. `Knob`, the picture's own knob,
// follows the real one under the finger.
#include "base/GameFramework.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"

class JoyStick;

class StickRelay : public GameFramework,
                   public engine::PointerDownHandler,
                   public engine::DragHandler,
                   public engine::PointerUpHandler {
public:
    engine::Ref<JoyStick> Target;
    engine::Ref<engine::GameObject> Knob;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

private:
    JoyStick* Live() const;
    void FollowKnob();
};
