#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/Reflect.h"
#include "platform/render/RenderComponents.h"

namespace engine {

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
    if (positions.empty() || color.a <= 0) return;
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
