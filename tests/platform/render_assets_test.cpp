// Sprite pictures and their textures are kept while something uses them and
// freed by Engine::UnloadUnusedAssets once nothing does.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render_fixture.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/TextureCache.h"

using namespace engine;

namespace {

TEST(RenderAssets, TexturesLiveAsLongAsTheirSprites) {
    render_test::SpriteFolder sprites;
    sprites.Solid("a", 4, 4, {255, 0, 0, 255});
    sprites.Solid("sheet", 8, 4, {0, 255, 0, 255}, R"({"frames": {"l": [0, 0, 4, 4], "r": [4, 0, 4, 4]}})");
    render_test::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_TRUE(renderer);
    {
        TextureCache cache(renderer);
        Sprite a = LoadSprite("a");
        Sprite left = LoadSprite("sheet:l"), right = LoadSprite("sheet:r");
        ASSERT_TRUE(a && left && right);
        SDL_Texture* ta = cache.Get(*a.data());
        EXPECT_TRUE(ta);
        EXPECT_EQ(cache.Get(*a.data()), ta);                           // made once
        EXPECT_EQ(cache.Get(*left.data()), cache.Get(*right.data()));  // a sheet is one texture
        EXPECT_EQ(cache.size(), 2u);

        left = Sprite();
        EXPECT_EQ(UnloadUnusedSprites(), 1u);  // the frame nobody holds
        EXPECT_EQ(cache.UnloadUnused(), 0u);   // its sheet is still in use
        a = Sprite();
        right = Sprite();
        EXPECT_EQ(UnloadUnusedSprites(), 2u);
        EXPECT_EQ(cache.UnloadUnused(), 2u);
        EXPECT_EQ(cache.size(), 0u);
        // Loading again reads the picture again.
        Sprite again = LoadSprite("a");
        EXPECT_TRUE(cache.Get(*again.data()));
    }
    SDL_DestroyRenderer(renderer);
}

// A sprite's size comes from its PNG's header when it loads; the pixels when it
// is first drawn. A file that is no PNG is refused at the load; one whose
// pixels cannot be decoded loads, draws nothing and says so once, by name.
TEST(RenderAssets, PicturesAreReadWhenTheyAreDrawn) {
    render_test::SpriteFolder sprites;
    sprites.Solid("seen", 6, 3, {255, 0, 0, 255});
    sprites.Solid("sheet", 8, 4, {0, 255, 0, 255}, R"({"frames": {"r": [4, 0, 4, 4]}})");
    {
        auto png = Files::ReadAllText(sprites.dir() / "seen.png");
        ASSERT_TRUE(png && png->size() > 40);
        // The signature and the whole header chunk, then pixel data cut off.
        Files::WriteAllText(sprites.dir() / "cut.png", png->substr(0, 40));
        Files::WriteAllText(sprites.dir() / "text.png", "not a picture at all, only some words");
    }
    std::vector<std::string> log;
    Log::SetSink([&](std::string_view l) { log.emplace_back(l); });
    Log::SetQuiet(true);

    Sprite seen = LoadSprite("seen"), frame = LoadSprite("sheet:r"), cut = LoadSprite("cut");
    ASSERT_TRUE(seen && frame && cut);
    EXPECT_EQ(seen.pixelWidth(), 6);
    EXPECT_EQ(seen.pixelHeight(), 3);
    EXPECT_EQ(frame.data()->pictureWidth, 8);
    EXPECT_EQ(cut.pixelWidth(), 6);
    std::string error;
    EXPECT_FALSE(LoadSprite("text", &error));
    EXPECT_NE(error.find("text.png"), std::string::npos) << error;
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;

    render_test::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_TRUE(renderer);
    {
        TextureCache cache(renderer);
        TextureView mirrored = cache.Get(*frame.data(), frame.data()->rect, true, false);
        ASSERT_TRUE(mirrored);
        EXPECT_EQ(mirrored.source.x, 0);  // the right half, mirrored, is the left one
        EXPECT_TRUE(cache.Get(*seen.data()));
        EXPECT_FALSE(cache.Get(*cut.data()));
        EXPECT_FALSE(cache.Get(*cut.data(), cut.data()->rect, true, false));
        EXPECT_FALSE(cache.GetScaled(*cut.data(), 12, 6));
    }
    SDL_DestroyRenderer(renderer);
    Log::SetSink(nullptr);
    Log::SetQuiet(false);
    size_t cutLines = 0;
    for (auto& l : log) cutLines += l.find("cut.png") != std::string::npos;
    EXPECT_EQ(cutLines, 1u) << testing::PrintToString(log);
}

// A scene's pictures are read ahead on the worker that parses it: the load
// then takes the sizes and sheets read there rather than opening the files.
TEST(RenderAssets, PicturesReadAheadAreWhatTheLoadTakes) {
    render_test::SpriteFolder sprites;
    sprites.Solid("rooms/sheet", 8, 4, {0, 255, 0, 255}, R"({"frames": {"r": [4, 0, 4, 4]}})");
    sprites.Solid("rooms/plain", 6, 3, {255, 0, 0, 255});
    const std::string folder = SpriteLoadFolder();
    std::thread([&] {
        ReadSpritesAhead(folder,
                         {"rooms/sheet:r", "rooms/sheet:other", "rooms/plain", "rooms/missing", "../up"});
    }).join();
    std::filesystem::remove(sprites.dir() / "rooms/sheet.png");
    std::filesystem::remove(sprites.dir() / "rooms/sheet.json");

    Sprite frame = LoadSprite("rooms/sheet:r"), plain = LoadSprite("rooms/plain");
    ASSERT_TRUE(frame && plain);
    EXPECT_EQ(frame.data()->rect.x, 4);  // the sheet's frame, from the sidecar read ahead
    EXPECT_EQ(frame.data()->pictureWidth, 8);
    EXPECT_EQ(plain.pixelWidth(), 6);
    std::string error;
    EXPECT_FALSE(LoadSprite("rooms/missing", &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;

    // What was read ahead is taken once: let go of, the picture is read from its file again.
    frame = Sprite();
    UnloadUnusedSprites();
    EXPECT_FALSE(LoadSprite("rooms/sheet:r"));
}

TEST(RenderAssets, TheEngineHookFreesWhatTheSceneNoLongerDraws) {
    render_test::SpriteFolder sprites;
    sprites.Solid("kept", 4, 4, {255, 0, 0, 255});
    sprites.Solid("dropped", 4, 4, {0, 0, 255, 255});
    Engine e(render_test::ProjectConfig());
    auto backend = CreateSdlBackend();
    BackendOptions o;
    o.headless = true;
    std::string error;
    ASSERT_TRUE(backend->Init(e, o, &error)) << error;
    auto* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto* kept = e.CreateObject("Kept")->AddComponent<SpriteRenderer>();
    kept->sprite = LoadSprite("kept");
    auto* dropped = e.CreateObject("Dropped");
    dropped->AddComponent<SpriteRenderer>()->sprite = LoadSprite("dropped");
    std::weak_ptr<void> keptPicture = kept->sprite.data()->picture;
    std::weak_ptr<void> droppedPicture = LoadSprite("dropped").data()->picture;
    e.Frame(1.0 / 60);
    backend->Present(e);  // both become textures
    e.Destroy(dropped);
    e.Frame(1.0 / 60);
    e.UnloadUnusedAssets();
    EXPECT_TRUE(droppedPicture.expired());
    EXPECT_FALSE(keptPicture.expired());
    backend->Present(e);  // the kept one still draws
    backend->Shutdown();
}

}  // namespace
