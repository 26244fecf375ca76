#pragma once
// Joins an ordered list of points with straight segments of one width and
// colour; with `loop` the last point joins the first. Points are world points,
// or, with useWorldSpace off, points in the object's own space.
#include <vector>

#include "platform/render/Renderer2D.h"

namespace engine {

class LineRenderer : public Renderer2D {
public:
    std::vector<Vector3> positions;
    float width = 0.0625f;  // world units: one art pixel at 16 pixels per unit
    Color color = Color::White();
    bool loop = false;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Growing keeps the existing points and adds points at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;

    void Collect(DrawList& out, const WorldView& view) const override;
};

}  // namespace engine
