#pragma once
// What one frame of the world looks like, in pixels of the offscreen world
// target (origin top-left, y down), independent of the drawing backend. The
// world renderer fills it; a backend turns it into draw calls.
#include <vector>

#include "platform/Math.h"

namespace engine {

struct SpriteData;

struct DrawVertex {
    Vector2 position;  // target pixels
    Color color;
};

struct DrawCommand {
    enum class Kind { Sprite, Triangles, Rect };
    Kind kind = Kind::Sprite;
    // Sprite: `sprite` cut at `source` (picture pixels, top-left) into `box`;
    // Rect: `box` filled with `color`.
    const SpriteData* sprite = nullptr;
    Rect source{};
    Rect box{};
    Vector2 pivot{};  // rotation centre, from the box's top-left
    float angle = 0;  // degrees, clockwise on the target (as y runs down)
    bool flipX = false;
    bool flipY = false;
    Color color = Color::White();
    // Triangles: vertices [firstVertex, firstVertex + vertexCount) of the list.
    int firstVertex = 0;
    int vertexCount = 0;
};

// How world units map onto the target: the camera's view centred on the target.
struct WorldView {
    Vector2 center{};          // world point at the target's middle
    float pixelsPerUnit = 16;  // target pixels per world unit
    Vector2 targetSize{320, 180};

    Vector2 ToTarget(Vector2 world) const {
        return {targetSize.x * 0.5f + (world.x - center.x) * pixelsPerUnit,
                targetSize.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
};

struct DrawList {
    Color background = Color::Black();
    bool hasCamera = false;
    WorldView view;
    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;

    void Clear() {
        commands.clear();
        vertices.clear();
        hasCamera = false;
    }
    // A filled convex quad as two triangles (corners in order around it).
    void AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color);
};

}  // namespace engine
