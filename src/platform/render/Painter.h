#pragma once
// Immediate drawing in output pixels (origin bottom-left, as touches are), for
// the passes drawn over the world each frame: UI canvases, debug overlays.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class Engine;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    std::string font = "Unifont";  // a font name from assets/settings/fonts.json
    int size = 16;                 // pixels
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Bytes of the text on show, for text that is being typed: the lines are
    // laid out from the whole text and only the letters before this are
    // drawn, each where it stands in the whole text, so a centred line does
    // not slide while it types. npos: all of it.
    size_t shown = std::string_view::npos;
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual Vector2 OutputSize() const = 0;
    virtual void FillRect(Rect r, Color c) = 0;
    virtual void DrawSprite(const Sprite& s, Rect r, Color tint, bool flipX = false, bool flipY = false) = 0;
    // Lines break at "\n" and, with wrap, at the rect's width.
    virtual void DrawText(std::string_view utf8, Rect r, const TextStyle& style) = 0;
    virtual Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0) = 0;
    virtual void SetClip(std::optional<Rect> clip) = 0;
};

// Overlay passes of one engine, drawn after the world in increasing order.
using OverlayId = std::uint64_t;
OverlayId AddOverlayPass(Engine& engine, int order, std::function<void(Painter&)> pass);
void RemoveOverlayPass(Engine& engine, OverlayId id);
// Runs the engine's passes (the renderer calls this once per frame).
void DrawOverlayPasses(Engine& engine, Painter& painter);

}  // namespace engine
