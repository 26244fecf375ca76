#include "platform/sdl/TextureCache.h"

#include "platform/Log.h"
#include "platform/render/Sprite.h"

namespace engine {

SDL_Texture* TextureCache::Get(const SpriteData& sprite) {
    const void* key = sprite.surface.get();
    if (!key) return nullptr;
    auto it = entries_.find(key);
    // A freed picture's address can come back for a new one; the weak handle tells them apart.
    if (it != entries_.end() && it->second.surface.expired()) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        Entry e;
        e.surface = sprite.surface;
        auto* surface = static_cast<SDL_Surface*>(sprite.surface.get());
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeNearest);
        } else {
            Log::Error("cannot make a texture of " + sprite.file + ": " + SDL_GetError());
        }
        it = entries_.emplace(key, std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

size_t TextureCache::UnloadUnused() {
    size_t before = entries_.size();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.surface.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
    return before - entries_.size();
}

}  // namespace engine
