// One headless frame at 1280x720: a room of 200 sprites, 60 overlay
// rectangles and pictures and 10 text labels (their glyphs cached after the
// first frame). Target: under 4 ms on one core.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"

namespace {

void WritePicture(const std::filesystem::path& file, int w, int h, Uint32 seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        Uint32 v = (static_cast<Uint32>(i) * 2654435761u) ^ seed;
        px[i] = (i % 7 == 0) ? 0 : (v | 0xFF000000u);  // some see-through pixels, as art has
    }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// range(0) picks the parts: 1 the room's sprites, 2 overlay rectangles, 4 overlay
// pictures, 8 text labels; 15 is the full frame.
void BM_RenderFrame(benchmark::State& state) {
    const bool world = state.range(0) & 1, rects = state.range(0) & 2, images = state.range(0) & 4,
               text = state.range(0) & 8;
    auto dir = std::filesystem::temp_directory_path() / "dr_bench_render";
    std::filesystem::create_directories(dir);
    WritePicture(dir / "tile.png", 16, 16, 1);
    WritePicture(dir / "prop.png", 32, 48, 2);
    WritePicture(dir / "icon.png", 24, 24, 3);
    engine::SetSpriteRoot(dir.string());

    engine::EngineConfig config;
    config.assetsDir = DR_SOURCE_ASSETS;
    config.dataDir = dir;
    engine::Engine e(config);
    auto backend = engine::CreateSdlBackend();
    engine::BackendOptions options;
    options.headless = true;
    std::string error;
    if (!backend->Init(e, options, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>();

    // A room: a floor of tiles, props on the sorting layers around the player.
    engine::Sprite tile = engine::LoadSprite("tile"), prop = engine::LoadSprite("prop"),
                   icon = engine::LoadSprite("icon");
    const char* layers[] = {"Background", "BehindPlayer", "Player", "FrontPlayer"};
    for (int i = 0; i < (world ? 200 : 0); ++i) {
        auto* o = e.CreateObject("Sprite" + std::to_string(i));
        o->transform.localPosition = {-10.f + static_cast<float>(i % 20), -5.f + static_cast<float>(i / 20),
                                      0};
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        bool isProp = i % 5 == 0;
        r->sprite = isProp ? prop : tile;
        r->sortingLayerName = isProp ? layers[1 + i % 3] : layers[0];
        r->sortingOrder = i % 4;
        r->flipX = i % 10 == 0;
    }
    auto pass = engine::AddOverlayPass(e, 0, [&](engine::Painter& p) {
        for (int i = 0; i < 60; ++i) {
            engine::Rect r{static_cast<float>(20 + (i % 10) * 120), static_cast<float>(20 + (i / 10) * 110),
                           100, 48};
            if (i % 2 && rects) p.FillRect(r, {0.1f, 0.1f, 0.1f, 0.6f});
            if (i % 2 == 0 && images) p.DrawSprite(icon, r, engine::Color::White());
        }
        engine::TextStyle style;
        style.size = 16;
        const char* labels[] = {"설정",   "Options", "設定",   "设置", "Opciones",
                                "배경음", "Music",   "効果音", "音效", "Efectos"};
        for (int i = 0; i < (text ? 10 : 0); ++i)
            p.DrawText(
                labels[i],
                {static_cast<float>(40 + (i % 5) * 240), static_cast<float>(600 - (i / 5) * 40), 200, 32},
                style);
    });

    e.Frame(1.0 / 60);
    backend->Present(e);  // the first frame makes the textures and line images
    for (auto _ : state) {
        backend->Present(e);
        benchmark::ClobberMemory();
    }
    engine::RemoveOverlayPass(e, pass);
    backend->Shutdown();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RenderFrame)->Arg(15)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
