/*
 * Holds what drawable UI elements share: finding their rect, combining their own colour with a
 * widget's state tint, and warning about a missing rect.
 */
#include "platform/ui/Graphic.h"

#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Color Graphic::DrawColor() const {
    // Neither colour is altered: a red of 0.5 under a 0.78 tint draws as 0.39.
    return Multiply(color, stateTint_);
}

void Graphic::ReportMissingRect() {
    // The flag is never reset, so the warning does not return even if a rect is added and removed.
    if (reportedMissingRect_) return;
    reportedMissingRect_ = true;
    Log::Warning("ui: \"" + gameObject()->Path() +
                 "\" has a UI graphic but no RectTransform; it is not shown");
}

ENGINE_REGISTER(Graphic, Component,
                .Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget))

}  // namespace engine
