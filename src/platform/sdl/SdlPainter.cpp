#include "platform/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// Whole pixels of a position that may come from a file: far off (or not a
// number) is clamped rather than overflowing the conversion.
int Pixel(float v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1e8f, 1e8f));
}

SDL_FRect ToSdl(Rect r) {
    return {r.x, r.y, r.width, r.height};
}

void CopySprite(SDL_Renderer* renderer, SDL_Texture* tex, const Rect& source, const SDL_FRect& dst,
                Color tint, float angle, SDL_FPoint* centre, bool flipX, bool flipY, bool opaque = false) {
    SDL_SetTextureColorMod(tex, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    Uint8 alpha = Channel(tint.a);
    SDL_SetTextureAlphaMod(tex, alpha);
    // A picture without see-through pixels, drawn fully opaque, is a plain copy.
    SDL_SetTextureBlendMode(tex, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    if (angle == 0 && !flipX && !flipY) {
        SDL_RenderCopyF(renderer, tex, &src, &dst);
        return;
    }
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, tex, &src, &dst, angle, centre, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

bool ClipScaledCopy(Rect& source, Rect& box, float targetWidth, float targetHeight) {
    if (box.width <= 0 || box.height <= 0 || source.width <= 0 || source.height <= 0) return false;
    // Unscaled copies are clipped by SDL itself, without a detour.
    if (std::round(box.width) == source.width && std::round(box.height) == source.height) return true;
    float x0 = std::max(box.x, 0.f), y0 = std::max(box.y, 0.f);
    float x1 = std::min(box.x + box.width, targetWidth), y1 = std::min(box.y + box.height, targetHeight);
    if (x1 <= x0 || y1 <= y0) return false;
    if (x0 == box.x && y0 == box.y && x1 == box.x + box.width && y1 == box.y + box.height) return true;
    // Whole source pixels that cover the visible part, and the box they fill.
    float sx = source.width / box.width, sy = source.height / box.height;
    float left = std::floor((x0 - box.x) * sx), top = std::floor((y0 - box.y) * sy);
    float right = std::ceil((x1 - box.x) * sx), bottom = std::ceil((y1 - box.y) * sy);
    Rect cutSource{source.x + left, source.y + top, right - left, bottom - top};
    Rect cutBox{box.x + left / sx, box.y + top / sy, (right - left) / sx, (bottom - top) / sy};
    // The cover reaches past the edge by less than one source pixel; the
    // part past it is shaved off, shifting that edge pixel by less than a pixel.
    float ox0 = std::max(cutBox.x, 0.f), oy0 = std::max(cutBox.y, 0.f);
    float ox1 = std::min(cutBox.x + cutBox.width, targetWidth);
    float oy1 = std::min(cutBox.y + cutBox.height, targetHeight);
    box = {std::floor(ox0), std::floor(oy0), std::floor(ox1) - std::floor(ox0),
           std::floor(oy1) - std::floor(oy0)};
    source = cutSource;
    return box.width > 0 && box.height > 0;
}

SDL_Color ToSdlColor(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

void SdlPainter::Begin(const GameArea& area) {
    area_ = area;
    SetClip(std::nullopt);
}

Vector2 SdlPainter::OutputSize() const {
    return {static_cast<float>(area_.width), static_cast<float>(area_.height)};
}

void SdlPainter::FillRect(Rect r, Color c) {
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    SDL_FRect dst = ToSdl(area_.ToOutput(r));
    Uint8 alpha = Channel(c.a);
    // Fully opaque is a plain fill, several times cheaper than a blend.
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), alpha);
    SDL_RenderFillRectF(renderer_, &dst);
}

void SdlPainter::DrawSprite(const Sprite& s, Rect r, Color tint, bool flipX, bool flipY) {
    const SpriteData* d = s.data();
    if (!d || tint.a <= 0 || r.width <= 0 || r.height <= 0) return;
    SDL_FRect dst = ToSdl(area_.ToOutput(r));
    // Scaled copies are made only for sizes a texture can have; a larger (or
    // not a number) destination is drawn from the original picture.
    constexpr float kMaxScaled = 8192;
    if (prescale_ && dst.w > 0 && dst.h > 0 && dst.w <= kMaxScaled && dst.h <= kMaxScaled) {
        SDL_FRect snapped{std::round(dst.x), std::round(dst.y), std::round(dst.w), std::round(dst.h)};
        int w = static_cast<int>(snapped.w), h = static_cast<int>(snapped.h);
        if ((w != static_cast<int>(d->rect.width) || h != static_cast<int>(d->rect.height)))
            if (SDL_Texture* scaled = textures_.GetScaled(*d, w, h)) {
                CopySprite(renderer_, scaled, {0, 0, snapped.w, snapped.h}, snapped, tint, 0, nullptr, flipX,
                           flipY);
                return;
            }
    }
    TextureView view = textures_.Get(*d, d->rect, flipX, flipY);
    if (!view) return;
    CopySprite(renderer_, view.texture, view.source, dst, tint, 0, nullptr, false, false, view.opaque);
}

void SdlPainter::DrawText(std::string_view utf8, Rect r, const TextStyle& style) {
    text_.Draw(utf8, ToSdl(area_.ToOutput(r)), style);
}

Rect SdlPainter::TextCover(std::string_view utf8, Rect r, const TextStyle& style) {
    SDL_FRect o = text_.Cover(utf8, ToSdl(area_.ToOutput(r)), style);
    return {o.x - static_cast<float>(area_.x), static_cast<float>(area_.y + area_.height) - o.y - o.h, o.w,
            o.h};
}

Vector2 SdlPainter::MeasureText(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    const TextLayoutResult& l = text_.Layout(utf8, style, wrapWidth);
    return {l.width, l.height};
}

void SdlPainter::SetClip(std::optional<Rect> clip) {
    SDL_Rect game{area_.x, area_.y, area_.width, area_.height};
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, &game);
        return;
    }
    Rect o = area_.ToOutput(*clip);
    SDL_Rect want{Pixel(std::floor(o.x)), Pixel(std::floor(o.y)), Pixel(std::ceil(o.width)),
                  Pixel(std::ceil(o.height))};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&game, &want, &inside)) inside = {game.x, game.y, 0, 0};
    if (inside.w == 0 || inside.h == 0) inside = {-1, -1, 1, 1};  // nothing visible, but still a clip
    SDL_RenderSetClipRect(renderer_, &inside);
}

void DrawWorld(SDL_Renderer* renderer, const DrawList& list, TextureCache& textures) {
    SDL_Color bg = ToSdlColor(list.background);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer);
    float tw = list.view.targetSize.x, th = list.view.targetSize.y;
    std::vector<SDL_Vertex> verts;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.kind != DrawCommand::Kind::Triangles) {
            // Off-target boxes cost the software renderer time even when clipped.
            float reach = cmd.angle == 0 ? 0 : std::max(cmd.box.width, cmd.box.height);
            if (cmd.box.x + cmd.box.width + reach < 0 || cmd.box.y + cmd.box.height + reach < 0 ||
                cmd.box.x - reach > tw || cmd.box.y - reach > th)
                continue;
        }
        switch (cmd.kind) {
            case DrawCommand::Kind::Sprite: {
                if (!cmd.sprite) break;
                if (cmd.angle != 0) {
                    SDL_Texture* tex = textures.Get(*cmd.sprite);
                    if (!tex) break;
                    SDL_FRect dst = ToSdl(cmd.box);
                    SDL_FPoint centre{cmd.pivot.x, cmd.pivot.y};
                    CopySprite(renderer, tex, cmd.source, dst, cmd.color, cmd.angle, &centre, cmd.flipX,
                               cmd.flipY);
                    break;
                }
                // Unturned: mirrored pictures come mirrored from the cache, and a
                // scaled picture across the target's edge is cut to the edge here
                // (the software renderer would otherwise scale it through a
                // temporary picture every frame).
                TextureView view = textures.Get(*cmd.sprite, cmd.source, cmd.flipX, cmd.flipY);
                if (!view) break;
                Rect source = view.source, box = cmd.box;
                if (!ClipScaledCopy(source, box, tw, th)) break;
                CopySprite(renderer, view.texture, source, ToSdl(box), cmd.color, 0, nullptr, false, false,
                           view.opaque);
                break;
            }
            case DrawCommand::Kind::Rect: {
                SDL_FRect dst = ToSdl(cmd.box);
                SDL_Color c = ToSdlColor(cmd.color);
                SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer, &dst);
                break;
            }
            case DrawCommand::Kind::Triangles: {
                verts.clear();
                for (int i = cmd.firstVertex; i < cmd.firstVertex + cmd.vertexCount; ++i) {
                    const DrawVertex& v = list.vertices[static_cast<size_t>(i)];
                    verts.push_back({{v.position.x, v.position.y}, ToSdlColor(v.color), {0, 0}});
                }
                SDL_RenderGeometry(renderer, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr,
                                   0);
                break;
            }
        }
    }
}

}  // namespace engine
