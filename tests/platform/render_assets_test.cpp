// Sprite pictures and their textures are kept while something uses them and
// freed by Engine::UnloadUnusedAssets once nothing does.
#include <gtest/gtest.h>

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
    std::weak_ptr<void> keptPicture = kept->sprite.data()->surface;
    std::weak_ptr<void> droppedPicture = LoadSprite("dropped").data()->surface;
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
