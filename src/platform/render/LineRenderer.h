#pragma once
// Joins an ordered list of points with straight segments of one width and
// colour; with `loop` the last point joins the first. Points are world points,
// or, with useWorldSpace off, points in the object's own space. A line below
// a UI Canvas is drawn over the UI instead, in the object's own space (UI
// units, `width` too), like a sparkle there: a figure drawn on a picture.
#include <cstdint>
#include <vector>

#include "platform/render/Renderer2D.h"

namespace engine {

class Painter;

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
    void OnEnable() override;
    void OnDisable() override;

    bool UnderCanvas() const;
    // The squares that draw the line over the UI, in screen pixels.
    std::vector<Rect> OverlaySquares() const;

private:
    void DrawOverlay(Painter& painter) const;
    std::uint64_t overlay_ = 0;
};

}  // namespace engine
