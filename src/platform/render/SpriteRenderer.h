#pragma once
// Draws a sprite at its object's position, rotation and scale, its pivot on
// the object's origin, sized by the sprite's pixels per unit and tinted.
#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer2D {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Collect(DrawList& out, const WorldView& view) const override;
};

}  // namespace engine
