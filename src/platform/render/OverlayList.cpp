#include "platform/render/OverlayList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Layout sums of halves and quarters are exact; anything further from a
// whole pixel than this is a fraction the output's rounding would show.
constexpr float kGridSlack = 1.f / 256;
// Farther out than this a rect is left to the output path, which handles it.
constexpr float kFarOut = 1e6f;

bool Whole(float v, float* rounded) {
    float r = std::round(v);
    if (!(std::fabs(v - r) <= kGridSlack) || std::fabs(r) > kFarOut) return false;
    *rounded = r;
    return true;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether the command leaves any mark at all (the painters skip the others).
bool Draws(const OverlayCommand& c) {
    if (!(c.rect.width > 0) || !(c.rect.height > 0)) return false;
    switch (c.kind) {
        case OverlayCommand::Kind::Fill:
            return c.color.a > 0;
        case OverlayCommand::Kind::Sprite:
            return c.color.a > 0 && c.sprite.data() != nullptr;
        case OverlayCommand::Kind::Text:
            return c.style.color.a > 0 && !c.text.empty();
    }
    return false;
}
}  // namespace

std::optional<Rect> TargetRectOnGrid(Rect rect, float scale, Vector2 picture) {
    float s = 0;
    if (!Whole(scale, &s) || s < 1) return std::nullopt;
    Rect t{};
    if (!Whole(rect.x / s, &t.x) || !Whole(rect.y / s, &t.y) || !Whole(rect.width / s, &t.width) ||
        !Whole(rect.height / s, &t.height) || t.width < 1 || t.height < 1)
        return std::nullopt;
    if (picture.x > 0 || picture.y > 0) {
        // Nearest scaling by a whole factor repeats each picture pixel the same
        // number of times in the target as it does on the screen; any other
        // factor would pick different pixels at the two sizes.
        float fx = 0, fy = 0;
        if (!(picture.x > 0) || !(picture.y > 0) || !Whole(t.width / picture.x, &fx) ||
            !Whole(t.height / picture.y, &fy) || fx < 1 || fy < 1)
            return std::nullopt;
    }
    return t;
}

void OverlayRecorder::Clear() {
    used_ = 0;
    clip_.reset();
}

OverlayCommand& OverlayRecorder::Next(OverlayCommand::Kind kind, Rect r, Color c) {
    if (used_ == commands_.size()) commands_.emplace_back();
    OverlayCommand& cmd = commands_[used_++];
    cmd.kind = kind;
    cmd.rect = r;
    cmd.color = c;
    cmd.clip = clip_;
    cmd.inTarget = false;
    return cmd;
}

void OverlayRecorder::FillRect(Rect r, Color c) {
    OverlayCommand& cmd = Next(OverlayCommand::Kind::Fill, r, c);
    cmd.sprite = {};
}

void OverlayRecorder::DrawSprite(const Sprite& s, Rect r, Color tint, bool flipX, bool flipY) {
    OverlayCommand& cmd = Next(OverlayCommand::Kind::Sprite, r, tint);
    cmd.sprite = s;
    cmd.flipX = flipX;
    cmd.flipY = flipY;
}

void OverlayRecorder::DrawText(std::string_view utf8, Rect r, const TextStyle& style) {
    OverlayCommand& cmd = Next(OverlayCommand::Kind::Text, r, style.color);
    cmd.sprite = {};
    cmd.text.assign(utf8);  // keeps the storage of the last frame's text
    cmd.style.font.assign(style.font);
    cmd.style.size = style.size;
    cmd.style.color = style.color;
    cmd.style.alignment = style.alignment;
    cmd.style.wrap = style.wrap;
    cmd.style.lineSpacing = style.lineSpacing;
    cmd.style.shown = style.shown;
}

size_t ChooseTargetPass(OverlayCommand* first, OverlayCommand* last, float scale,
                        const TextCover& textCover) {
    // What the output pass draws before each command, grown by a pixel: its
    // renderers may round a fractional edge outwards.
    std::vector<Rect> above;
    size_t chosen = 0;
    for (OverlayCommand* c = first; c != last; ++c) {
        c->inTarget = false;
        if (!Draws(*c)) continue;
        std::optional<Rect> t;
        if (c->kind != OverlayCommand::Kind::Text && !c->clip) {
            Vector2 picture{};
            if (c->kind == OverlayCommand::Kind::Sprite)
                picture = {c->sprite.pixelWidth(), c->sprite.pixelHeight()};
            t = TargetRectOnGrid(c->rect, scale, picture);
        }
        if (t &&
            std::none_of(above.begin(), above.end(), [&](const Rect& r) { return Overlaps(r, c->rect); })) {
            c->inTarget = true;
            c->target = *t;
            ++chosen;
            continue;
        }
        Rect cover = c->kind == OverlayCommand::Kind::Text && textCover ? textCover(*c) : c->rect;
        above.push_back({cover.x - 1, cover.y - 1, cover.width + 2, cover.height + 2});
    }
    return chosen;
}

void ReplayOverlay(const OverlayCommand* first, const OverlayCommand* last, bool targetPass,
                   Painter& painter) {
    bool clipped = false;
    for (const OverlayCommand* c = first; c != last; ++c) {
        if (c->inTarget != targetPass) continue;
        if (!targetPass && (clipped || c->clip)) {
            painter.SetClip(c->clip);
            clipped = c->clip.has_value();
        }
        Rect r = targetPass ? c->target : c->rect;
        switch (c->kind) {
            case OverlayCommand::Kind::Fill:
                painter.FillRect(r, c->color);
                break;
            case OverlayCommand::Kind::Sprite:
                painter.DrawSprite(c->sprite, r, c->color, c->flipX, c->flipY);
                break;
            case OverlayCommand::Kind::Text:
                painter.DrawText(c->text, r, c->style);
                break;
        }
    }
    if (clipped) painter.SetClip(std::nullopt);
}

}  // namespace engine
