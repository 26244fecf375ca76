#pragma once
// Textures of sprite pictures for one SDL renderer, made on first use and kept
// until the picture goes away or an unload finds them unused.
#include <SDL.h>

#include <cstdint>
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
    void NextFrame() { ++frame_; }
    // Frees the textures whose picture is gone (no sprite uses it any more);
    // returns how many went.
    size_t UnloadUnused();
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<void> surface;
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const void*, Entry> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
