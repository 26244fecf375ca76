/*
 * Draws a sprite or a plain filled rect in the graphic's final colour, shrinking the rect first
 * when the sprite's proportions must be kept.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/Reflect.h"
#include "platform/render/Painter.h"

namespace engine {

Rect FitPreservingAspect(Rect rect, float w, float h) {
    if (w <= 0 || h <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The tighter side decides: a 50x50 picture in a 200x100 rect gets scale 2, so it becomes
    // 100x100 with 50 left free on each side.
    float s = std::min(rect.width / w, rect.height / h);
    float fw = w * s, fh = h * s;
    return {rect.x + (rect.width - fw) / 2, rect.y + (rect.height - fh) / 2, fw, fh};
}

void Image::Draw(Painter& painter, Rect rect, Vector2 /*scale*/) {
    Color c = DrawColor();
    if (c.a <= 0) return;
    if (!sprite) {
        painter.FillRect(rect, c);
        return;
    }
    if (preserveAspect) rect = FitPreservingAspect(rect, sprite.pixelWidth(), sprite.pixelHeight());
    painter.DrawSprite(sprite, rect, c);
}

ENGINE_REGISTER(Image, Graphic,
                .Field("sprite", &Image::sprite).Field("preserveAspect", &Image::preserveAspect))

}  // namespace engine
