#pragma once
// Sprites: pictures by asset name ("characters/player_forward_0"), loaded from
// assets/generated/sprites/<name>.png, with an optional <name>.json beside the
// PNG: {"pivot": [x, y], "pixelsPerUnit": n, "rect": [x, y, w, h]} (pivot in
// 0..1 from the bottom-left; rect cuts a frame out of a sheet, from the top-left).
// A sheet frame is named "<sheet>:<frame>" with "frames": {"<frame>": [x, y, w, h]}.
//
// Loading a sprite reads only the size of its picture from the PNG's header;
// the pixels are decoded the first time something draws them (SpritePixels)
// and kept while the picture is in use. A room loads every picture its close
// views, diary pages and panels may show, and draws few of them at first.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace engine {

// The picture file behind a sprite, shared by a sheet's frames (sdl/PictureFile.h).
class PictureFile;

struct SpriteData {
    std::string name;
    std::string file;           // the PNG it comes from
    Rect rect{};                // pixels within the PNG, origin top-left
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from its bottom-left
    float pixelsPerUnit = 16;
    std::shared_ptr<PictureFile> picture;     // the PNG, shared by a sheet's frames
    int pictureWidth = 0, pictureHeight = 0;  // the whole PNG's size in pixels
};

// The whole decoded picture of the sprite (an SDL_Surface), decoded on first
// use; nullptr when the sprite has no picture or its file cannot be decoded
// (logged once per file).
void* SpritePixels(const SpriteData& sprite);

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> d) : data_(std::move(d)) {}
    bool valid() const { return static_cast<bool>(data_); }
    explicit operator bool() const { return valid(); }
    const std::string& name() const;
    const SpriteData* data() const { return data_.get(); }
    // Size in world units at the sprite's pixels per unit.
    Vector2 worldSize() const;
    float pixelWidth() const { return data_ ? data_->rect.width : 0; }
    float pixelHeight() const { return data_ ? data_->rect.height : 0; }
    bool operator==(const Sprite& o) const { return data_ == o.data_; }

private:
    std::shared_ptr<const SpriteData> data_;
};

// Loads (once, then from a cache) the sprite of that name under the assets
// folder; an invalid Sprite and a reason when it is missing or unreadable.
Sprite LoadSprite(std::string_view name, std::string* error = nullptr);
// Where sprites are looked for: <assets>/generated/sprites of the running
// engine unless a folder is set; an empty folder goes back to that.
void SetSpriteRoot(const std::string& folder);
// The folder set, or empty for the engine's assets.
std::string SpriteRoot();
void ClearSpriteCache();
// Forgets the cached sprites and pictures nothing else holds; returns how many
// sprites went. Their textures go with the pictures.
size_t UnloadUnusedSprites();

// Where the sprites are loaded from now (the folder set, or the running
// engine's), asked on the thread that loads them.
std::string SpriteLoadFolder();
// Reads ahead, on any thread, the picture headers and sidecars of the sprites
// among `names` under `folder` (from SpriteLoadFolder()); the next LoadSprite of
// one takes what was read instead of opening the files in its frame. Names
// that are not sprites' are passed over; what a later call reads replaces it.
void ReadSpritesAhead(const std::string& folder, const std::vector<std::string>& names);

}  // namespace engine
