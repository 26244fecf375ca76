/*
 * Turns sprite pictures into SDL textures and keeps them in two maps: full pictures by picture and
 * mirroring, and scaled cuts by picture, source rectangle and output size. Both Get overloads go
 * through Find, while GetScaled does its own lookup in the same pattern. Entries hold the picture
 * weakly, so the cache never keeps one alive, and an expired handle marks the entry as dead.
 * NextFrame ages out scaled copies only; full-size textures stay until their picture is gone or
 * Clear is called.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/render/Sprite.h"

namespace engine {

// Works on a converted copy, so the picture itself is not mirrored; the caller frees the result.
SDL_Surface* ConvertForDrawing(SDL_Surface* picture, int mirror, bool* opaque) {
    if (!picture) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return nullptr;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    // Rows are reached through the pitch, since a row can be longer in memory than its visible
    // pixels.
    auto row = [s](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * s->pitch);
    };
    bool allOpaque = true;
    for (int y = 0; y < s->h; ++y) {
        std::uint32_t* r = row(y);
        if (mirror & 1) std::reverse(r, r + s->w);
        // In ARGB8888 the top byte is alpha. The scan stops at the first see-through pixel, but
        // the row loop goes on because the rows still need mirroring.
        for (int x = 0; x < s->w && allOpaque; ++x) allOpaque = (r[x] >> 24) == 0xFF;
    }
    // Half the height is enough: with 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    if (mirror & 2)
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (opaque) *opaque = allOpaque;
    return s;
}

TextureCache::Entry* TextureCache::Find(const SpriteData& sprite, int mirror) {
    const void* ptr = sprite.picture.get();
    if (!ptr) return nullptr;
    Key key{ptr, mirror};
    auto it = entries_.find(key);
    // A freed picture's address can come back for a new one; the weak handle tells them apart.
    if (it != entries_.end() && it->second.picture.expired()) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        Entry e;
        e.picture = sprite.picture;
        auto* pixels = static_cast<SDL_Surface*>(SpritePixels(sprite));  // a failed decode is logged there
        SDL_Surface* s = ConvertForDrawing(pixels, mirror, &e.opaque);
        if (s) {
            e.texture.reset(SDL_CreateTextureFromSurface(renderer_, s));
            SDL_FreeSurface(s);
        }
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeNearest);
        } else if (mirror == 0 && pixels) {
            Log::Error("cannot make a texture of " + sprite.file + ": " + SDL_GetError());
        }
        // Failures are stored as well, with a null texture, so a bad picture is not converted
        // again at each draw. Callers therefore have to check the texture, not just the entry.
        it = entries_.emplace(key, std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

SDL_Texture* TextureCache::Get(const SpriteData& sprite) {
    Entry* e = Find(sprite, 0);
    return e ? e->texture.get() : nullptr;
}

TextureView TextureCache::Get(const SpriteData& sprite, Rect source, bool flipX, bool flipY) {
    int mirror = (flipX ? 1 : 0) | (flipY ? 2 : 0);
    Entry* e = Find(sprite, mirror);
    if (!e || !e->texture) return {};
    // The part wanted lies elsewhere in a mirrored picture: in one 64 wide, a source at x 8 with
    // width 16 is found at 64 - 8 - 16 = 40.
    if (flipX) source.x = static_cast<float>(sprite.pictureWidth) - source.x - source.width;
    if (flipY) source.y = static_cast<float>(sprite.pictureHeight) - source.y - source.height;
    return {e->texture.get(), source, e->opaque};
}

SDL_Texture* TextureCache::GetScaled(const SpriteData& sprite, int w, int h) {
    // Sizes above 4096 on either side are refused, and SdlPainter then draws from the original
    // picture.
    if (!sprite.picture || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    // The source rectangle is in the key because sprites can be different parts of one picture.
    ScaledKey key{sprite.picture.get(),
                  static_cast<int>(sprite.rect.x),
                  static_cast<int>(sprite.rect.y),
                  static_cast<int>(sprite.rect.width),
                  static_cast<int>(sprite.rect.height),
                  w,
                  h};
    auto it = scaled_.find(key);
    if (it != scaled_.end() && it->second.picture.expired()) {
        scaled_.erase(it);
        it = scaled_.end();
    }
    if (it == scaled_.end()) {
        Entry e;
        e.picture = sprite.picture;
        auto* src = static_cast<SDL_Surface*>(SpritePixels(sprite));
        SDL_Surface* argb = src ? SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (argb && out) {
            // Without blending, the blit copies colour and alpha as they are; blending onto the
            // empty surface would alter see-through pixels.
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
            SDL_Rect from{key.x, key.y, key.w, key.h};
            if (SDL_BlitScaled(argb, &from, out, nullptr) == 0)
                e.texture.reset(SDL_CreateTextureFromSurface(renderer_, out));
        }
        // Only the two surfaces made here are freed; src comes from SpritePixels and is left
        // alone.
        if (argb) SDL_FreeSurface(argb);
        if (out) SDL_FreeSurface(out);
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeNearest);
        }
        // A null texture is remembered here too, so a failed scaling is not retried while it keeps
        // being asked for.
        it = scaled_.emplace(key, std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

void TextureCache::NextFrame() {
    ++frame_;
    // Scaled copies follow the sizes things are drawn at; old sizes go after a while.
    if (frame_ % 60 != 0) return;
    // A copy made for a size no longer drawn goes 121 to 180 frames after its last use, sooner if
    // its picture is gone.
    for (auto it = scaled_.begin(); it != scaled_.end();)
        it = (frame_ - it->second.lastUsed > 120 || it->second.picture.expired()) ? scaled_.erase(it)
                                                                                  : std::next(it);
}

size_t TextureCache::UnloadUnused() {
    size_t before = entries_.size();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
    for (auto it = scaled_.begin(); it != scaled_.end();)
        it = it->second.picture.expired() ? scaled_.erase(it) : std::next(it);
    // Counts full-size textures, mirrored ones included; the scaled copies dropped above are not
    // in the number.
    return before - entries_.size();
}

}  // namespace engine
