#pragma once
// Layout of a UI object: a rectangle placed inside its parent's rectangle (or
// the canvas) by anchors, an anchored position, a size delta and a pivot.
//
// Units: a rect's own sizes and positions are local units; the canvas maps one
// local unit to `Canvas::ScaleFactor()` screen pixels (4 for 1280x720 against
// the 320x180 reference), and the object's Transform local scale multiplies
// further down the tree. Results come in screen pixels, origin bottom-left,
// like touches.
//
// The object's Transform mirrors the layout: its world position is the pivot
// in screen pixels (the canvas sits at the screen's centre with a scale of the
// scale factor), so children's local positions are local units from the
// parent's pivot. On a canvas with a worldCamera, "world" is that camera's
// world instead: the pivot's Transform sits at the world point the camera
// shows at that screen point, so colliders on UI objects meet world objects
// where they are seen. Moving the Transform from code (SetPosition, localPosition)
// moves the rect: the next layout turns it back into an anchored position.
// When both the anchored position and the Transform were changed since the
// last layout, the anchored position wins. The Transform's local scale is the
// rect's local scale; rotation is not part of UI layout.
//
// Objects without a RectTransform between UI objects pass their parent's
// rectangle through unchanged (and should stay unscaled).
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class Canvas;

// A rectangle in screen pixels, the pixels per local unit inside it, the
// screen point its owner's Transform sits at (its pivot), and how the canvas
// maps screen pixels to Transform ("world") positions.
struct UIFrame {
    Rect rect{};
    Vector2 scale{1, 1};
    Vector2 origin{};
    Vector2 worldOffset{};    // the world point at the screen's bottom-left
    float worldPerPixel = 1;  // world units per screen pixel

    Vector2 ToWorld(Vector2 screen) const { return worldOffset + screen * worldPerPixel; }
    Vector2 ToScreen(Vector2 world) const {
        return worldPerPixel != 0 ? (world - worldOffset) / worldPerPixel : Vector2{};
    }
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rect
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{};   // pivot from the anchors' reference point, parent's local units
    Vector2 sizeDelta{100, 100};  // size beyond the anchors' spread, local units
    Vector2 pivot{0.5f, 0.5f};    // 0..1 of its own rect

    // Lays out this object (and its parents) now and returns its screen rect.
    Rect ScreenRect();
    UIFrame Frame();
    // The four corners in world space (screen pixels, or the camera's world on
    // a camera canvas): bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners();
    // A screen point as a local point from the pivot, in local units (for drags);
    // false when the rect has no area to map into.
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local);
    bool Contains(Vector2 screenPoint);
    // The pivot in screen pixels.
    Vector2 ScreenPosition();
    // Size in local units.
    Vector2 Size();
    // The rect from the pivot in local units (x, y are the lower-left corner).
    Rect LocalRect();

    Vector3 localScale() const { return transform().localScale; }
    void SetLocalScale(Vector3 s) { transform().localScale = s; }
    // Moves the pivot to a screen point, keeping the anchors.
    void SetScreenPosition(Vector2 screen);

    // Laid out when it wakes up and again just before its first frame, so
    // scripts that read UI Transforms in their own Start see them in place.
    void Awake() override { Frame(); }
    void Start() override { Frame(); }

    // The canvas this rect belongs to (the nearest one above, or on its own object).
    Canvas* canvas() const;

    // One layout step inside an already laid out parent frame, for the UI
    // system's top-down pass; `fromParentObject` says the frame is that of the
    // object's own parent (not of an object further up).
    UIFrame LayoutIn(const UIFrame& parent, bool fromParentObject);

private:
    UIFrame ParentFrame(bool* fromParentObject = nullptr);
    Vector2 AnchorReference(const UIFrame& parent) const;

    UIFrame frame_{};
    Vector2 pivotScreen_{};
    Vector2 lastLocal_{};
    Vector2 lastAnchored_{};
    bool synced_ = false;
};

}  // namespace engine
