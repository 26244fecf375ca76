#pragma once
// Helpers for the drawing tests: pictures written at test time into a temporary
// sprite folder, an engine on the project's settings, and pixel reads of PNGs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/render/Sprite.h"

namespace render_test {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A temporary sprite folder that becomes the sprite root while it lives.
class SpriteFolder {
public:
    SpriteFolder() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("dr_render_" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        previous_ = engine::SpriteRoot();
        engine::SetSpriteRoot(dir_.string());
    }
    ~SpriteFolder() {
        engine::SetSpriteRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

    // A w×h picture of one colour (RGBA bytes), with an optional sidecar JSON.
    void Solid(const std::string& name, int w, int h, SDL_Color c, const std::string& sidecar = {}) const {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        Save(name, s.get(), sidecar);
    }
    void Save(const std::string& name, SDL_Surface* s, const std::string& sidecar = {}) const {
        auto png = dir_ / (name + ".png");
        std::filesystem::create_directories(png.parent_path());
        IMG_SavePNG(s, png.string().c_str());
        if (!sidecar.empty()) engine::Files::WriteAllText(dir_ / (name + ".json"), sidecar);
    }

private:
    std::filesystem::path dir_;
    std::string previous_;
};

inline engine::EngineConfig ProjectConfig() {
    engine::EngineConfig c;
    c.assetsDir = DR_SOURCE_ASSETS;
    c.dataDir = std::filesystem::temp_directory_path();
    return c;
}

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// Blending rounds differently from one blitter to the next.
inline bool Near(Pixel a, Pixel b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline SurfacePtr LoadPng(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return nullptr;
    SurfacePtr s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    return s;
}

inline Pixel At(SDL_Surface* s, int x, int y) {
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Runs a frame, draws it and reads the screenshot back. Setting the variable
// `keepEnv` to a folder keeps a copy of the picture there for a look.
inline SurfacePtr TakeShot(engine::Engine& engine, engine::Backend& backend, const std::filesystem::path& dir,
                           const std::string& file, const char* keepEnv) {
    engine.Frame(1.0 / 60);
    backend.Present(engine);
    auto path = dir / file;
    std::string error;
    if (!backend.SaveScreenshot(engine, path, &error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    if (const char* keep = std::getenv(keepEnv))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / file,
                                   std::filesystem::copy_options::overwrite_existing);
    auto s = LoadPng(path);
    if (!s) ADD_FAILURE() << "cannot read " << path;
    return s;
}

}  // namespace render_test
