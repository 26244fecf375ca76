#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/Registry.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
// Over the UI (order 100), under the sparkles (150).
constexpr int kScreenLineOrder = 140;
}  // namespace

bool LineRenderer::UnderCanvas() const {
    for (const GameObject* o = gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (const TypeInfo* t = c->Type(); t && t->name == "Canvas") return true;
    return false;
}

void LineRenderer::OnEnable() {
    // Whether the line is on the UI is asked at each frame: a scene load
    // enables objects before it has put them under their parents.
    if (!overlay_)
        overlay_ = AddOverlayPass(engine(), kScreenLineOrder, [this](Painter& p) { DrawOverlay(p); });
}

void LineRenderer::OnDisable() {
    if (overlay_) RemoveOverlayPass(engine(), overlay_);
    overlay_ = 0;
}

std::vector<Rect> LineRenderer::OverlaySquares() const {
    std::vector<Rect> out;
    if (positions.empty()) return out;
    // On a canvas the Transform may be in the camera's world (a camera
    // canvas): its layout frame maps it to screen pixels.
    auto* rect = GetComponent<RectTransform>();
    UIFrame frame = rect ? rect->Frame() : UIFrame{};
    float unit = rect ? std::fabs(frame.scale.x) : std::fabs(transform().lossyScale().x);
    float side = std::max(std::round(width * unit), 1.f);
    std::vector<Vector2> pts;
    for (auto& p : positions) {
        Vector2 w = transform().TransformPoint(p).xy();
        pts.push_back(rect ? frame.ToScreen(w) : w);
    }
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    auto square = [&](Vector2 c) {
        out.push_back({std::round(c.x - side * 0.5f), std::round(c.y - side * 0.5f), side, side});
    };
    square(pts.front());
    // Squares every half side along each segment: a solid, pixel-stepped line.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        float length = (b - a).Magnitude();
        int steps = std::max(1, static_cast<int>(std::ceil(length / (side * 0.5f))));
        for (int k = 1; k <= steps; ++k)
            square(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    return out;
}

void LineRenderer::DrawOverlay(Painter& painter) const {
    if (!isActiveAndEnabled() || color.a <= 0 || positions.empty() || !UnderCanvas()) return;
    for (const Rect& r : OverlaySquares()) painter.FillRect(r, color);
}

void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::Collect(DrawList& out, const WorldView& view) const {
    if (positions.empty() || color.a <= 0 || UnderCanvas()) return;  // a line on the UI draws over it
    // Never thinner than one target pixel, or thin lines would vanish.
    float half = std::max(width * view.pixelsPerUnit, 1.f) * 0.5f;
    std::vector<Vector2> pts;
    pts.reserve(positions.size() + 1);
    for (auto& p : positions) {
        Vector3 w = useWorldSpace ? p : transform().TransformPoint(p);
        pts.push_back(view.ToTarget({w.x, w.y}));
    }
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        Vector2 dir = (b - a).Normalized();
        if (dir == Vector2{}) continue;
        Vector2 n{-dir.y * half, dir.x * half};
        out.AddQuad(a + n, b + n, b - n, a - n, color);
    }
    // Square caps on every point close the gaps at the bends.
    for (Vector2 p : pts)
        out.AddQuad({p.x - half, p.y - half}, {p.x + half, p.y - half}, {p.x + half, p.y + half},
                    {p.x - half, p.y + half}, color);
}

ENGINE_REGISTER(LineRenderer, Renderer2D,
                .Field("positions", &LineRenderer::positions)
                    .Field("width", &LineRenderer::width)
                    .Field("color", &LineRenderer::color)
                    .Field("loop", &LineRenderer::loop)
                    .Field("useWorldSpace", &LineRenderer::useWorldSpace))

void LinkLineRenderer() {}

}  // namespace engine
