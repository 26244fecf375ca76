#pragma once
// Something a canvas draws in its object's rect: the base of Image and Text.
// A graphic with `raycastTarget` set takes touches for its object (and, by
// bubbling, for the handlers on its parents); a fully transparent graphic still
// does, which makes invisible touch areas.
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class Painter;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // A multiplier on `color` that widgets set for their states (a pressed tint).
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }
    Color DrawColor() const;

    // Logs once that this graphic cannot be shown for want of a RectTransform.
    void ReportMissingRect();
    // Draws into `rect` (screen pixels); `scale` is screen pixels per local unit.
    virtual void Draw(Painter& painter, Rect rect, Vector2 scale) = 0;

private:
    Color stateTint_ = Color::White();
    bool reportedMissingRect_ = false;
};

Color Multiply(Color a, Color b);

}  // namespace engine
