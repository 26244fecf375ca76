#pragma once
// A pressable control: a click (down and up over it) runs the operations bound
// in scene data (`onClick`, see UICall.h), then the code listeners (`clicked`).
// While held its target graphic takes the pressed tint; a button that is not
// interactable shows the disabled tint, still takes touches (so nothing
// behind it does) and runs nothing.
//
// On the desktop a button may also answer a key (`shortcut`, "Space",
// "Escape", "Y"...): the key going down presses it as a click would, while the
// button is active and enabled. Phones have no keyboard (their one key, the
// back key, means something else), so shortcuts are ignored there.
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Signal.h"
#include "platform/ui/UICall.h"

namespace engine {

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // default: the graphic on the button's own object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<UICall> onClick;
    Key shortcut = Key::None;
    Signal<> clicked;

    bool pressed() const { return pressed_; }
    // Runs the button's actions as a click would (when interactable).
    void Press();

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void ApplyTint();
    bool pressed_ = false;
};

}  // namespace engine
