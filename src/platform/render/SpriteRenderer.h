#pragma once
// Draws a sprite at its object's position, rotation and scale, its pivot on
// the object's origin, sized by the sprite's pixels per unit and tinted.
// Tiled, it repeats the picture over `size` (world units, before scale) laid
// out around the pivot as one picture of that size would be: floors and walls
// are one object each. Tiles cut at the far edges show their start.
#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer2D {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    bool tiled = false;
    Vector2 size{};

    void Collect(DrawList& out, const WorldView& view) const override;
    // Where the picture lies in the world as Collect draws it: its pivot on
    // the object's origin (mirrored with a mirrored scale), `size` when tiled.
    // Axis aligned, rotation not applied; empty without a picture.
    Rect Bounds() const;

private:
    void CollectTiles(DrawList& out, const WorldView& view, Vector2 anchor, Vector2 scale, float px,
                      float py) const;
};

}  // namespace engine
