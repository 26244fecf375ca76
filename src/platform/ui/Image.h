#pragma once
// A picture in its rect, tinted by its colour; without a sprite, a filled rect.
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    Sprite sprite;
    // Fit the sprite inside the rect, centred, keeping its proportions.
    bool preserveAspect = false;

    void Draw(Painter& painter, Rect rect, Vector2 scale) override;
};

// The part of `rect` a picture of `w` x `h` takes when fitted inside it, centred.
Rect FitPreservingAspect(Rect rect, float w, float h);

}  // namespace engine
