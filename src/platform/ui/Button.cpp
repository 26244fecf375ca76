/*
 * Turns pointer events and an optional key into button presses, and shows the state as a tint on
 * the target graphic. Click and shortcut both end in Press, which runs the scene's onClick calls
 * before emitting clicked; pressed_ only drives the look.
 */
#include "platform/ui/Button.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/ui/UICallCodec.h"

namespace engine {

namespace {
// Every key by the name scene files spell it with ("Space", "Escape", "A", "5").
[[maybe_unused]] const bool g_keyNames = [] {
    std::vector<std::pair<std::string, int>> names;
    // Starts after None and stops before Count, so neither gets a name.
    for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k)
        names.emplace_back(KeyName(static_cast<Key>(k)), k);
    EnumNames::Register<Key>(std::move(names));
    return true;
}();
}  // namespace

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

// Clears the hold without waiting for a pointer-up, so the button does not come back looking
// pressed.
void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Button::Update() {
    if (shortcut == Key::None || engine().display().IsMobilePlatform()) return;
    if (engine().input().GetKeyDown(shortcut)) Press();
}

// Repeated each frame because interactable and the colours are plain fields that can change
// without a call.
void Button::LateUpdate() {
    ApplyTint();
}

void Button::ApplyTint() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();  // the graphic may come after the button
    // Disabled wins over pressed, even if interactable goes false mid-hold.
    if (Graphic* g = targetGraphic.Get())
        g->SetStateTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::Press() {
    if (!interactable) return;
    for (const UICall& call : onClick) RunCall(call);
    clicked.Emit();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = interactable;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

ENGINE_REGISTER(Button, Component,
                .Field("interactable", &Button::interactable)
                    .Field("targetGraphic", &Button::targetGraphic)
                    .Field("normalColor", &Button::normalColor)
                    .Field("pressedColor", &Button::pressedColor)
                    .Field("disabledColor", &Button::disabledColor)
                    .Field("onClick", &Button::onClick)
                    .Field("shortcut", &Button::shortcut)
                    .Method("Press", &Button::Press))

}  // namespace engine
