#pragma once
// Textures of sprite pictures for one SDL renderer, made on first use and kept
// until the picture goes away or an unload finds them unused.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace engine {

struct SpriteData;

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    // nullptr (logged once per picture) when the picture cannot become a texture.
    SDL_Texture* Get(const SpriteData& sprite);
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
        std::weak_ptr<void> surface;
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const void*, Entry> entries_;
    struct ScaledKey {
        const void* surface;
        int x, y, w, h, outW, outH;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledHash {
        size_t operator()(const ScaledKey& k) const {
            size_t h = std::hash<const void*>()(k.surface);
            for (int v : {k.x, k.y, k.w, k.h, k.outW, k.outH}) h = h * 1000003u ^ static_cast<size_t>(v);
            return h;
        }
    };
    std::unordered_map<ScaledKey, Entry, ScaledHash> scaled_;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
