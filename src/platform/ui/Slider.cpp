/*
 * Turns touches and numbers set from code into a bounded value, and shows it by moving the anchors
 * of the fill and handle. Pointer events pass through FromPointer() and ValueAt() and end, like
 * the public setters, in Set(), which clamps, stores, redraws and then notifies if the value
 * changed. Awake() clamps and shows the starting value without notifying.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Reflect.h"
#include "platform/ui/UICallCodec.h"

namespace engine {

namespace {
bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
// Returns a reference so that callers can write one coordinate and leave the other axis as laid
// out in the scene.
float& Axis(Vector2& v, bool vertical) {
    return vertical ? v.y : v.x;
}

// The numbers follow the enumerators' declaration order and must change with it.
[[maybe_unused]] const bool g_directionNames = [] {
    EnumNames::Register<SliderDirection>(
        {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    return true;
}();
}  // namespace

float Slider::Clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through the clamp, so non-finite input, positive infinity included, becomes
    // the lower end.
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also holds when minValue is the larger: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + Mathf::Clamp01(n) * (maxValue - minValue));
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    // Compared after clamping, so dragging on past an end does not notify again. The visuals are
    // refreshed even without a change, since the range or direction may have been edited.
    bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (!changed || !notify) return;
    // Passes the member, not `v`: if an operation sets the slider again, the calls after it get
    // the newer value.
    for (const UICall& call : onValueChanged) RunCall(call, value);
    valueChanged.Emit(value);
}

void Slider::UpdateVisuals() {
    bool vertical = Vertical(direction);
    float n = NormalizedValue();
    // From here `n` is a place along the axis, not a share of the range: TopToBottom at 0.25 puts
    // the handle at 0.75 and the fill from 0.75 to 1.
    if (Reversed(direction)) n = 1 - n;
    if (RectTransform* fill = fillRect.Get()) {
        Axis(fill->anchorMin, vertical) = Reversed(direction) ? n : 0.f;
        Axis(fill->anchorMax, vertical) = Reversed(direction) ? 1.f : n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Axis(handle->anchorMin, vertical) = n;
        Axis(handle->anchorMax, vertical) = n;
    }
}

std::optional<float> Slider::ValueAt(Vector2 screen) {
    RectTransform* area = nullptr;
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (part && !area && part->gameObject()->parent())
            area = part->gameObject()->parent()->GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return std::nullopt;
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(screen, local)) return std::nullopt;
    Rect r = area->LocalRect();
    bool vertical = Vertical(direction);
    float extent = vertical ? r.height : r.width;
    if (extent <= 0) return std::nullopt;
    // The rect starts at a negative offset from the pivot: for width 200 and pivot 0.5, r.x is
    // -100, so local x 50 gives 150 / 200 = 0.75.
    float n = Mathf::Clamp01(((vertical ? local.y - r.y : local.x - r.x)) / extent);
    if (Reversed(direction)) n = 1 - n;
    return Clamped(minValue + n * (maxValue - minValue));
}

void Slider::FromPointer(Vector2 screen) {
    // Blocks pointers only; SetValue() from code still works.
    if (!interactable) return;
    if (auto v = ValueAt(screen)) SetValue(*v);
}

void Slider::Awake() {
    value = Clamped(value);
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& e) {
    FromPointer(e.position);
}
void Slider::OnDrag(const PointerEvent& e) {
    FromPointer(e.position);
}

ENGINE_REGISTER(Slider, Component,
                .Field("minValue", &Slider::minValue)
                    .Field("maxValue", &Slider::maxValue)
                    .Field("wholeNumbers", &Slider::wholeNumbers)
                    .Field("value", &Slider::value)
                    .Field("direction", &Slider::direction)
                    .Field("interactable", &Slider::interactable)
                    .Field("fillRect", &Slider::fillRect)
                    .Field("handleRect", &Slider::handleRect)
                    .Field("onValueChanged", &Slider::onValueChanged)
                    .Method("SetValue", &Slider::SetValue))

}  // namespace engine
