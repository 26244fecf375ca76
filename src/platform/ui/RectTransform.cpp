/*
 * Computes a UI object's screen rectangle from its anchors and parent frame, and keeps its
 * Transform in step with the result. Frame climbs to the nearest RectTransform or Canvas above,
 * lays that out first and passes its frame to LayoutIn. LayoutIn remembers the position pair it
 * last wrote, which is how the next layout tells an outside move of the Transform from its own.
 * The query methods lay out first, so their answers are current, at the cost of walking up the
 * tree.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
// A zero scale yields 0 instead of infinity, which would otherwise stick in anchoredPosition and
// the Transform.
float SafeDiv(float a, float b) {
    return std::fabs(b) > 1e-12f ? a / b : 0.f;
}
Vector2 Div(Vector2 a, Vector2 b) {
    return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y)};
}
Vector2 Origin(const Rect& r) {
    return {r.x, r.y};
}
Vector2 SizeOf(const Rect& r) {
    return {r.width, r.height};
}

UIFrame ScreenFrame(const Engine& e) {
    return {Rect{0, 0, static_cast<float>(e.display().screenWidth()),
                 static_cast<float>(e.display().screenHeight())},
            {1, 1}};
}

}  // namespace

Canvas* RectTransform::canvas() const {
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

// The flag is true only if the very first parent supplies the frame. Parents with neither
// component are skipped, and with no canvas above the plain screen serves.
UIFrame RectTransform::ParentFrame(bool* fromParentObject) {
    bool direct = true;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent(), direct = false) {
        if (fromParentObject) *fromParentObject = direct;
        if (auto* rt = p->GetComponent<RectTransform>()) return rt->Frame();
        if (auto* c = p->GetComponent<Canvas>()) return c->Frame();
    }
    if (fromParentObject) *fromParentObject = false;
    return ScreenFrame(engine());
}

// The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 on a 1280 pixel
// wide parent give 640 pixels from its left edge.
Vector2 RectTransform::AnchorReference(const UIFrame& parent) const {
    Vector2 a = anchorMin + Mul(anchorMax - anchorMin, pivot);
    return Origin(parent.rect) + Mul(a, SizeOf(parent.rect));
}

UIFrame RectTransform::Frame() {
    if (auto* own = GetComponent<Canvas>()) {
        // The canvas's own rect is the screen.
        frame_ = own->Frame();
        pivotScreen_ = frame_.origin;
        return frame_;
    }
    bool direct = false;
    UIFrame parent = ParentFrame(&direct);
    return LayoutIn(parent, direct);
}

UIFrame RectTransform::LayoutIn(const UIFrame& parent, bool fromParentObject) {
    Vector2 anchorRef = AnchorReference(parent);
    Transform& t = transform();
    Vector2 local = t.localPosition.xy();
    // Before the first layout there is no pair to compare with, so the anchored position is used
    // and the Transform's own place is ignored.
    if (synced_ && anchoredPosition == lastAnchored_ && !(local == lastLocal_)) {
        // Someone moved the Transform: that is the new place.
        Vector2 screen =
            fromParentObject ? parent.origin + Mul(local, parent.scale) : parent.ToScreen(t.position().xy());
        anchoredPosition = Div(screen - anchorRef, parent.scale);
    }

    pivotScreen_ = anchorRef + Mul(anchoredPosition, parent.scale);
    // For a 1280 pixel parent at scale 4 this is 320 units; anchors 0 and 1 with sizeDelta.x = -20
    // then give 300 units, or 1200 pixels at local scale 1.
    Vector2 parentLocalSize = Div(SizeOf(parent.rect), parent.scale);
    Vector2 size = Mul(anchorMax - anchorMin, parentLocalSize) + sizeDelta;
    Vector2 scale = Mul(parent.scale, t.localScale.xy());
    Vector2 lo = pivotScreen_ - Mul(Mul(pivot, size), scale);
    Vector2 hi = lo + Mul(size, scale);
    // A negative local scale swaps lo and hi, so the corners are sorted to keep width and height
    // positive.
    frame_.rect = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x),
                   std::fabs(hi.y - lo.y)};
    frame_.scale = scale;
    frame_.origin = pivotScreen_;
    frame_.worldOffset = parent.worldOffset;
    frame_.worldPerPixel = parent.worldPerPixel;

    // Mirror into the Transform, keeping its depth.
    if (fromParentObject) {
        // Local positions count from the direct parent's pivot, so this holds only when the frame
        // is that parent's; otherwise the position is set in world space below.
        Vector2 l = Div(pivotScreen_ - parent.origin, parent.scale);
        t.localPosition.x = l.x;
        t.localPosition.y = l.y;
    } else {
        float z = t.localPosition.z;
        Vector2 world = frame_.ToWorld(pivotScreen_);
        t.SetPosition({world.x, world.y, t.position().z});
        t.localPosition.z = z;
    }
    // Read back after the write above, so that the layout's own change is not taken for an outside
    // move next time.
    lastLocal_ = t.localPosition.xy();
    lastAnchored_ = anchoredPosition;
    synced_ = true;
    return frame_;
}

Rect RectTransform::ScreenRect() {
    return Frame().rect;
}

Vector2 RectTransform::ScreenPosition() {
    Frame();
    return pivotScreen_;
}

Vector2 RectTransform::Size() {
    UIFrame f = Frame();
    return {std::fabs(SafeDiv(f.rect.width, f.scale.x)), std::fabs(SafeDiv(f.rect.height, f.scale.y))};
}

Rect RectTransform::LocalRect() {
    Vector2 s = Size();
    // A canvas frame has its origin at the screen's centre whatever the pivot field says.
    Vector2 p = GetComponent<Canvas>() ? Vector2{0.5f, 0.5f} : pivot;
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    Rect l = LocalRect();
    // LocalRect has just run the layout through Size, so frame_ and pivotScreen_ are fresh here.
    UIFrame f = frame_;
    auto at = [&](float x, float y) {
        Vector2 p = f.ToWorld(pivotScreen_ + Mul({x, y}, f.scale));
        return Vector3{p.x, p.y, 0};
    };
    return {at(l.x, l.y), at(l.x, l.y + l.height), at(l.x + l.width, l.y + l.height), at(l.x + l.width, l.y)};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) {
    UIFrame f = Frame();
    if (std::fabs(f.scale.x) < 1e-12f || std::fabs(f.scale.y) < 1e-12f) return false;
    local = Div(screen - pivotScreen_, f.scale);
    return true;
}

bool RectTransform::Contains(Vector2 screenPoint) {
    return ScreenRect().Contains(screenPoint);
}

void RectTransform::SetScreenPosition(Vector2 screen) {
    // A canvas always fills the screen, so there is no position to set.
    if (GetComponent<Canvas>()) return;
    UIFrame parent = ParentFrame();
    anchoredPosition = Div(screen - AnchorReference(parent), parent.scale);
    // Lays out at once, so the Transform follows before the caller reads it.
    Frame();
}

ENGINE_REGISTER(RectTransform, Component,
                .Field("anchorMin", &RectTransform::anchorMin)
                    .Field("anchorMax", &RectTransform::anchorMax)
                    .Field("anchoredPosition", &RectTransform::anchoredPosition)
                    .Field("sizeDelta", &RectTransform::sizeDelta)
                    .Field("pivot", &RectTransform::pivot))

}  // namespace engine
