#pragma once
// Textures of sprite pictures for one SDL renderer, made on first use and kept
// until the picture goes away or an unload finds them unused. Every texture is
// in the world target's pixel format (ARGB8888), so copies take SDL's direct
// paths instead of converting each pixel; pictures without a single
// see-through pixel are marked opaque, so they can be copied without
// blending; mirrored pictures are kept mirrored, so that a flip never makes a
// temporary copy in the drawing.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/Math.h"

namespace engine {

struct SpriteData;

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A picture ready to copy: the texture, where the wanted part lies in it, and
// whether every pixel of the whole picture is fully opaque.
struct TextureView {
    SDL_Texture* texture = nullptr;
    Rect source{};
    bool opaque = false;
    explicit operator bool() const { return texture != nullptr; }
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    // nullptr (logged once per picture) when the picture cannot become a texture.
    SDL_Texture* Get(const SpriteData& sprite);
    // `source` (picture pixels) of the sprite, mirrored as asked.
    TextureView Get(const SpriteData& sprite, Rect source, bool flipX, bool flipY);
    // The sprite already scaled to w×h (nearest), for software renderers, whose
    // scaled blending is slow; nullptr when it cannot be made. The source is
    // the whole texture.
    SDL_Texture* GetScaled(const SpriteData& sprite, int w, int h);
    void NextFrame();
    // Frees the textures whose picture is gone (no sprite uses it any more);
    // returns how many went.
    size_t UnloadUnused();
    size_t size() const { return entries_.size(); }
    void Clear() {
        entries_.clear();
        scaled_.clear();
    }

private:
    struct Entry {
        std::weak_ptr<void> picture;
        TexturePtr texture;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
    };
    struct Key {
        const void* picture;
        int mirror;  // bit 0: x, bit 1: y
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.picture) * 4 + static_cast<size_t>(k.mirror);
        }
    };
    Entry* Find(const SpriteData& sprite, int mirror);
    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    struct ScaledKey {
        const void* picture;
        int x, y, w, h, outW, outH;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledHash {
        size_t operator()(const ScaledKey& k) const {
            size_t h = std::hash<const void*>()(k.picture);
            for (int v : {k.x, k.y, k.w, k.h, k.outW, k.outH}) h = h * 1000003u ^ static_cast<size_t>(v);
            return h;
        }
    };
    std::unordered_map<ScaledKey, Entry, ScaledHash> scaled_;
    std::uint64_t frame_ = 1;
};

// The picture in ARGB8888, mirrored as asked (bit 0: left-right, bit 1:
// top-bottom); nullptr when SDL cannot convert it. `opaque` tells whether
// every pixel has full alpha.
SDL_Surface* ConvertForDrawing(SDL_Surface* picture, int mirror, bool* opaque);

}  // namespace engine
