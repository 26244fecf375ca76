#pragma once
// The overlay passes of one frame, recorded so that the interface's pixel art
// can be drawn into the small world target before it is scaled to the screen:
// a picture or a fill that lies on the target's pixel grid costs a sixteenth
// of the blending there (at a scale of 4) and looks the same, while text and
// anything off the grid stay at output resolution, drawn after the upscale.
//
// What players see keeps its order: a command goes to the target only when
// nothing drawn at output resolution before it overlaps it, so every pair of
// overlapping commands is still drawn in the order the passes gave.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

namespace engine {

struct OverlayCommand {
    enum class Kind { Fill, Sprite, Text };
    Kind kind = Kind::Fill;
    Rect rect{};  // game-area pixels, origin bottom-left
    Color color{};
    Sprite sprite;
    bool flipX = false, flipY = false;
    std::string text;
    TextStyle style;
    std::optional<Rect> clip;
    // Set by ChooseTargetPass: drawn into the world target at `target`
    // (target pixels, origin bottom-left), before the upscale.
    bool inTarget = false;
    Rect target{};
};

// Where `rect` (game-area pixels) lands in the world target when the game
// area is the target scaled by `scale`: only when the scale is whole, every
// edge falls on a whole target pixel and, for a picture of `picture` pixels,
// the picture is drawn at a whole factor there. A fill passes {0, 0}.
std::optional<Rect> TargetRectOnGrid(Rect rect, float scale, Vector2 picture);

// A painter that keeps what it is asked to draw; sizes and measurements come
// from `measure`, the painter the commands are drawn with afterwards.
class OverlayRecorder final : public Painter {
public:
    explicit OverlayRecorder(Painter& measure) : measure_(measure) {}

    // Forgets the last frame's commands (keeping their storage).
    void Clear();
    std::vector<OverlayCommand>& commands() { return commands_; }
    size_t size() const { return used_; }
    OverlayCommand* begin() { return commands_.data(); }
    OverlayCommand* end() { return commands_.data() + used_; }

    Vector2 OutputSize() const override { return measure_.OutputSize(); }
    void FillRect(Rect r, Color c) override;
    void DrawSprite(const Sprite& s, Rect r, Color tint, bool flipX = false, bool flipY = false) override;
    void DrawText(std::string_view utf8, Rect r, const TextStyle& style) override;
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0) override {
        return measure_.MeasureText(utf8, style, wrapWidth);
    }
    void SetClip(std::optional<Rect> clip) override { clip_ = clip; }

private:
    OverlayCommand& Next(OverlayCommand::Kind kind, Rect r, Color c);
    Painter& measure_;
    std::vector<OverlayCommand> commands_;
    size_t used_ = 0;
    std::optional<Rect> clip_;
};

// The game-area pixels a text command actually covers (lines may reach past
// their rect).
using TextCover = std::function<Rect(const OverlayCommand&)>;

// Marks the commands that go into the world target: on the grid, unclipped,
// not text, and overlapping nothing that an earlier command drew at output
// resolution. Returns how many it marked.
size_t ChooseTargetPass(OverlayCommand* first, OverlayCommand* last, float scale, const TextCover& textCover);

// Draws the recorded commands of one pass: those for the target at their
// target rects, the others as they were recorded.
void ReplayOverlay(const OverlayCommand* first, const OverlayCommand* last, bool targetPass,
                   Painter& painter);

}  // namespace engine
