#pragma once
// The Painter on an SDL renderer: overlay drawing in game-area pixels (origin
// bottom-left), clipped to the game area; and the world draw list executed
// into the current render target.
#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace engine {

class SdlPainter final : public Painter {
public:
    // `prescale`: scale pictures once and cache them (software renderers).
    SdlPainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& text, bool prescale = false)
        : renderer_(renderer), textures_(textures), text_(text), prescale_(prescale) {}

    // Where the game area is in the output; resets the clip to it.
    void Begin(const GameArea& area);

    Vector2 OutputSize() const override;
    void FillRect(Rect r, Color c) override;
    void DrawSprite(const Sprite& s, Rect r, Color tint, bool flipX = false, bool flipY = false) override;
    void DrawText(std::string_view utf8, Rect r, const TextStyle& style) override;
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0) override;
    void SetClip(std::optional<Rect> clip) override;
    // The game-area pixels DrawText would cover (lines may reach past `r`).
    Rect TextCover(std::string_view utf8, Rect r, const TextStyle& style);

private:
    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& text_;
    bool prescale_;
    GameArea area_;
};

// Clears the current target with the list's background and draws it.
void DrawWorld(SDL_Renderer* renderer, const DrawList& list, TextureCache& textures);

SDL_Color ToSdlColor(Color c);

// A scaled copy of `source` into `box` that crosses the target's edge, cut to
// the part inside it (whole source pixels); unscaled copies and copies inside
// the target stay as they are. False when nothing of it is inside.
bool ClipScaledCopy(Rect& source, Rect& box, float targetWidth, float targetHeight);

}  // namespace engine
