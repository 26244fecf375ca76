#pragma once
// A value between minValue and maxValue picked by touching or dragging along
// the slider. The fill rect's anchors stretch from the start to the value and
// the handle rect's anchors sit at the value (both along the slider's axis).
// Touches map through the handle's parent rect (the slide area), else the
// fill's parent, else the slider's own rect.
//
// SetValue notifies: first the operations bound in scene data
// (`onValueChanged`, an operation taking a float gets the value), then the
// code listeners (`valueChanged`). SetValueWithoutNotify only moves it.
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signal.h"
#include "platform/ui/UICall.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;  // the starting value in scene data; read it with Value()
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::vector<UIFloatCall> onValueChanged;
    Signal<float> valueChanged;

    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 between minValue and maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    // The value a touch at this screen point picks; nullopt when it cannot map.
    std::optional<float> ValueAt(Vector2 screen);

    void Awake() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FromPointer(Vector2 screen);
};

}  // namespace engine
