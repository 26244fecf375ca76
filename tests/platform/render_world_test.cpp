// The world draw list: sorting, sprite placement, lines, particles, and the
// renderers built from scene data.
#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/render_fixture.h"

using namespace engine;

namespace {

// Needs no backend: the tests look at the draw list that the world produces for a 320×180 target,
// so positions and sizes can be compared as numbers instead of pixels.
class World : public ::testing::Test {
protected:
    void SetUp() override {
        e.display().SetScreenSize(1280, 720);
        auto* cam = e.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform.localPosition = {0, 0, -10};
        camera = cam->AddComponent<Camera>();
        sprites.Solid("box", 16, 16, {255, 255, 255, 255});
        // 8×32 pixels at 8 per unit is 1×4 units, so on a target with 16 pixels per unit it is
        // drawn 16×64, twice its picture size. The pivot is the middle of the bottom edge.
        sprites.Solid("post", 8, 32, {255, 255, 255, 255}, R"({"pivot": [0.5, 0], "pixelsPerUnit": 8})");
        sprites.Solid("flag", 16, 16, {255, 255, 255, 255}, R"({"pivot": [0, 0]})");
    }
    // Every object gets the same picture; the name is only a label, by which Order reports the
    // sorted result.
    SpriteRenderer* Sprite(const std::string& name, const std::string& layer, int order,
                           GameObject* parent = nullptr) {
        auto* o = e.CreateObject(name, parent);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = LoadSprite("box");
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (Renderer2D* r : SortedRenderers(e)) names.push_back(r->gameObject()->name);
        return names;
    }
    // The renderer's world bounds name the box it is drawn in (16 target
    // pixels a unit, the view's centre at 160, 90), up to the pixel snapping.
    static void ExpectBoundsDrawnAt(const SpriteRenderer& r, Rect box, const char* what) {
        const Rect b = r.Bounds();
        const float px = 1.0f / 16, near = px / 2;
        // Bounds count y upwards from the bottom edge, draw boxes downwards from the top. The box
        // {168, 66, 16, 16} gives x (168 − 160) / 16 = 0.5 and y (90 − 66 − 16) / 16 = 0.5: the
        // unit square centred on (1, 1).
        EXPECT_NEAR(b.x, (box.x - 160) * px, near) << what;
        EXPECT_NEAR(b.y, (90 - box.y - box.height) * px, near) << what;
        EXPECT_NEAR(b.width, box.width * px, near) << what;
        EXPECT_NEAR(b.height, box.height * px, near) << what;
    }
    // Starts from an empty list on each call, so commands and vertices can be counted without
    // leftovers from an earlier build.
    DrawList Build() {
        DrawList list;
        BuildWorldDrawList(e, {320, 180}, list);
        return list;
    }

    render_test::SpriteFolder sprites;
    Engine e{render_test::ProjectConfig()};
    Camera* camera = nullptr;
};

TEST_F(World, SortsByLayerThenOrderThenSceneOrder) {
    // Orders 99 and −100 sit in the outer layers to show that an order never carries a sprite out
    // of its layer. The two "behind-high" sprites tie on layer and order, so their place in the
    // scene decides.
    Sprite("front", "FrontPlayer", 0);
    Sprite("player", "Player", 5);
    Sprite("behind-high", "BehindPlayer", 3);
    auto* room = e.CreateObject("Room");
    Sprite("behind-low", "BehindPlayer", -2, room);
    Sprite("behind-high-later", "BehindPlayer", 3, room);
    Sprite("background", "Background", 99);
    Sprite("overlay", "Overlay", -100);
    Sprite("default", "Default", 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"default", "background", "behind-low", "behind-high",
                                                 "behind-high-later", "player", "front", "overlay"}));
}

TEST_F(World, AnUnknownLayerDrawsAsDefault) {
    Sprite("background", "Background", 0);
    // The misspelt layer is created second yet comes out first: it is treated as Default, which
    // lies beneath Background, and raises no error.
    Sprite("typo", "Backgrnd", 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"typo", "background"}));
    EXPECT_EQ(RenderSettingsFor(DR_SOURCE_ASSETS).SortingLayerIndex("Overlay"), 5);
}

TEST_F(World, ChangingTheLayerMovesASpriteInFrontOrBehind) {
    auto* prop = Sprite("prop", "BehindPlayer", 0);
    Sprite("player", "Player", 0);
    EXPECT_EQ(Order().back(), "player");
    // Plain assignment is enough: the next call to SortedRenderers must see the new name without
    // being told of the change.
    prop->sortingLayerName = "FrontPlayer";
    EXPECT_EQ(Order().back(), "prop");
}

TEST_F(World, SpritesArePlacedByPivotPixelsPerUnitAndScale) {
    struct Case {
        const char* what;
        const char* sprite;
        Vector3 position;
        Vector3 scale;
        float rotation;
        Rect box;
        bool flipX, flipY;
        float angle;
    };
    // 0.03 units is 0.48 pixels and snaps back to 0. The post stands on row 90, so its 64 rows
    // start at 26; flipped about its foot it hangs from 90. The mirrored flag extends left of its
    // corner pivot, 160 − 16 = 144. A turn of 90 becomes −90 because screen y points down.
    const Case cases[] = {
        {"centred at the origin", "box", {0, 0, 0}, {1, 1, 1}, 0, {152, 82, 16, 16}, false, false, 0},
        {"one unit right and up", "box", {1, 1, 0}, {1, 1, 1}, 0, {168, 66, 16, 16}, false, false, 0},
        {"snapped to whole pixels", "box", {0.03f, 0, 0}, {1, 1, 1}, 0, {152, 82, 16, 16}, false, false, 0},
        {"doubled", "box", {0, 0, 0}, {2, 2, 1}, 0, {144, 74, 32, 32}, false, false, 0},
        {"mirrored by scale", "box", {0, 0, 0}, {-1, 1, 1}, 0, {152, 82, 16, 16}, true, false, 0},
        {"8 ppu, pivot at the foot", "post", {0, 0, 0}, {1, 1, 1}, 0, {152, 26, 16, 64}, false, false, 0},
        {"foot pivot upside down", "post", {0, 0, 0}, {1, -1, 1}, 0, {152, 90, 16, 64}, false, true, 0},
        {"corner pivot mirrored", "flag", {0, 0, 0}, {-1, 1, 1}, 0, {144, 74, 16, 16}, true, false, 0},
        {"turned", "box", {0, 0, 0}, {1, 1, 1}, 90, {152, 82, 16, 16}, false, false, -90},
    };
    for (const Case& c : cases) {
        auto* o = e.CreateObject(c.what);
        o->transform.localPosition = c.position;
        o->transform.localScale = c.scale;
        o->transform.localEulerAngles = {0, 0, c.rotation};
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = LoadSprite(c.sprite);
        DrawList list = Build();
        ASSERT_EQ(list.commands.size(), 1u) << c.what;
        const DrawCommand& cmd = list.commands[0];
        EXPECT_EQ(cmd.box, c.box) << c.what;
        EXPECT_EQ(cmd.flipX, c.flipX) << c.what;
        EXPECT_EQ(cmd.flipY, c.flipY) << c.what;
        EXPECT_NEAR(cmd.angle, c.angle, 1e-3f) << c.what;
        // The box of a turned sprite is given before turning, with the angle kept apart, so it is
        // compared with the world bounds only when there is no rotation.
        if (c.rotation == 0) ExpectBoundsDrawnAt(*r, cmd.box, c.what);
        // The next case expects exactly one command, so this object is destroyed and a frame is
        // run before another is created.
        e.Destroy(o);
        e.Frame(1.0 / 60);
    }
}

TEST_F(World, ATiledSpriteCoversItsSizeWithWholeAndCutTiles) {
    auto* r = Sprite("floor", "Background", 0);
    r->tiled = true;
    // The area is centred on the object, so it starts at 160 − 20 = 140 and tiles begin at 140,
    // 156 and 172. The last one has 8 columns left and takes only the left 8 of its source, so it
    // is cut and not squeezed.
    r->size = {2.5f, 1};  // 40×16 reference pixels: two whole tiles and a half one
    r->transform().localPosition = {0, 0, 0};
    DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].box, (Rect{140, 82, 16, 16}));
    EXPECT_EQ(list.commands[1].box, (Rect{156, 82, 16, 16}));
    EXPECT_EQ(list.commands[2].box, (Rect{172, 82, 8, 16}));
    EXPECT_EQ(list.commands[2].source, (Rect{0, 0, 8, 16}));
    ExpectBoundsDrawnAt(*r, {140, 82, 40, 16}, "tiled");
    r->size = {0, 1};  // no size: one picture
    EXPECT_EQ(Build().commands.size(), 1u);
}

TEST_F(World, TheCameraPositionAndSizeSetTheView) {
    Sprite("box", "Default", 0);
    camera->transform().localPosition = {1, 0, -10};
    // The size is half the view's height, so 22.5 units fill 180 rows, 8 pixels each. With the
    // camera at x 1 the sprite's centre falls at 160 − 8 = 152, and its 8 px box starts at 148.
    camera->orthographicSize = 11.25f;  // twice the view: half the pixels per unit
    DrawList list = Build();
    EXPECT_FLOAT_EQ(list.view.pixelsPerUnit, 8);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].box, (Rect{148, 86, 8, 8}));
}

TEST_F(World, ALineIsOneQuadPerSegmentPlusCapsAndClosesWhenLooped) {
    auto* line = e.CreateObject("Figure")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {1, 1, 0});
    // A bad index must neither grow the list nor overwrite a point, as the unchanged count
    // confirms.
    line->SetPosition(7, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 3);
    // Each quad is two triangles, 6 vertices. Three points make 2 segments and 3 caps, 30
    // vertices; closing the loop adds one segment and one cap, 42.
    EXPECT_EQ(Build().vertices.size(), (2u + 3u) * 6);
    line->loop = true;
    EXPECT_EQ(Build().vertices.size(), (3u + 4u) * 6);
    line->SetPositionCount(0);
    EXPECT_TRUE(Build().commands.empty());
}

TEST_F(World, ALocalSpaceLineFollowsItsObject) {
    auto* o = e.CreateObject("Figure");
    o->transform.localPosition = {2, 0, 0};
    auto* line = o->AddComponent<LineRenderer>();
    // The points are now relative to the object at x 2. Taken as world positions, the left edge
    // would lie 32 pixels further left, at 159.5.
    line->useWorldSpace = false;
    line->width = 0.0625f;
    line->positions = {{0, 0, 0}, {1, 0, 0}};
    DrawList list = Build();
    ASSERT_FALSE(list.vertices.empty());
    float minX = 1e9f;
    for (auto& v : list.vertices) minX = std::min(minX, v.position.x);
    EXPECT_FLOAT_EQ(minX, 160 + 32 - 0.5f);  // world x 2 less half a pixel of cap
}

TEST_F(World, ParticlesAppearInsideTheScaledBoxAndFadeOut) {
    auto* o = e.CreateObject("Spot");
    o->transform.localPosition = {3, 1, 0};
    auto* p = o->AddComponent<ParticleEmitter>();
    p->emissionRate = 100;
    p->lifetime = 0.5f;
    p->startSpeed = 0;
    p->SetShapeScale({2, 0.5f, 0});
    // 100 per second for 0.1 s gives 10 particles. The 2×0.5 box centred on (3, 1) spans x 2..4
    // and y 0.75..1.25, and at speed 0 they stay where they were born.
    p->Simulate(0.1f);
    ASSERT_EQ(p->particles().size(), 10u);
    for (auto& q : p->particles()) {
        EXPECT_GE(q.position.x, 2.f);
        EXPECT_LE(q.position.x, 4.f);
        EXPECT_GE(q.position.y, 0.75f);
        EXPECT_LE(q.position.y, 1.25f);
    }
    // Stopping ends emission but leaves the living particles. They count their age from the end of
    // the step that made them: after 0.45 s all ten remain, and at 0.51 s they are past the 0.5 s
    // lifetime.
    p->Stop();
    p->Simulate(0.45f);
    EXPECT_EQ(p->particles().size(), 10u);
    p->Simulate(0.06f);
    EXPECT_EQ(p->particles().size(), 0u);  // at their lifetime they go
    p->Play();
    // The step would again emit 10, but the limit holds the number alive at 3.
    p->maxParticles = 3;
    p->Simulate(0.1f);
    EXPECT_EQ(p->particles().size(), 3u);
}

TEST_F(World, ParticleColourMovesFromStartToEndOverLife) {
    auto* p = e.CreateObject("Spot")->AddComponent<ParticleEmitter>();
    p->emissionRate = 10;
    p->lifetime = 1;
    p->startColor = {1, 1, 1, 1};
    p->endColor = {1, 0, 0, 0};
    p->Simulate(0.1f);
    // Stopped so that the next step only ages the single particle; at 10 per second it would
    // otherwise add more, and exactly one command is expected.
    p->Stop();
    p->Simulate(0.4f);  // the particle is 0.4 s old
    DrawList list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    // At 0.4 of its one-second life the colour is 40% of the way from 1 to 0, which is 0.6. Alpha
    // moves in the same way as the colour channels.
    EXPECT_NEAR(list.commands[0].color.g, 0.6f, 1e-4f);
    EXPECT_NEAR(list.commands[0].color.a, 0.6f, 1e-4f);
}

TEST_F(World, ParticlesAreTheSameForTheSameSeed) {
    auto run = [&] {
        // Each run has its own engine and a new emitter, so nothing carries over. Neither sets a
        // seed, so the default must give the same sequence each time.
        Engine other(render_test::ProjectConfig());
        auto* p = other.CreateObject("Spot")->AddComponent<ParticleEmitter>();
        p->Simulate(0.5f);
        std::vector<float> xs;
        for (auto& q : p->particles()) xs.push_back(q.position.x);
        return xs;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(World, RenderersComeFromSceneDataByFieldName) {
    auto scene = sprites.dir() / "scene.json";
    Files::WriteAllText(scene, R"({"objects": [
        {"name": "Prop", "position": [1, 2, 0], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "box", "color": "#FF000080", "flipX": true,
              "sortingLayerName": "FrontPlayer", "sortingOrder": 4}}]},
        {"name": "Figure", "components": [
            {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 1, 0]], "width": 0.125,
              "color": [0, 1, 0, 1], "loop": false, "sortingLayerName": "Overlay"}}]},
        {"name": "Spot", "components": [
            {"type": "ParticleEmitter", "fields": {"emissionRate": 5, "shapeScale": [0.4, 0.4, 0]}}]},
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"orthographicSize": 4, "backgroundColor": "#102030"}},
            {"type": "PixelPerfectCamera", "fields": {"refResolutionX": 320, "refResolutionY": 180, "assetsPPU": 16}}]},
        {"name": "VCam", "components": [
            {"type": "FollowCamera", "fields": {"Follow": "Prop", "lensOrthographicSize": 5,
              "noise": {"amplitudeGain": 0, "frequencyGain": 2}}}]}
    ]})");
    std::string error;
    ASSERT_TRUE(e.LoadSceneFile(scene, 9, &error)) << error;
    auto* r = e.Find("Prop")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sprite.name(), "box");
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(r->color.a, 128 / 255.f, 1e-4f);
    EXPECT_TRUE(r->flipX);
    EXPECT_EQ(r->sortingLayerName, "FrontPlayer");
    EXPECT_EQ(r->sortingOrder, 4);
    EXPECT_EQ(e.Find("Figure")->GetComponent<LineRenderer>()->positionCount(), 2);
    EXPECT_FLOAT_EQ(e.Find("Spot")->GetComponent<ParticleEmitter>()->shapeScale.x, 0.4f);
    // The follow camera acts only once a frame runs. It then replaces the camera's own size of 4
    // with its lens size of 5 and moves it to Prop at x 1; a noise amplitude of 0 keeps that
    // position exact.
    e.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 5);
    EXPECT_FLOAT_EQ(Camera::Main()->transform().position().x, 1);

    // The animation system sets renderer fields by name through the registry.
    const TypeInfo* t = Registry::Get().Find("SpriteRenderer");
    ASSERT_TRUE(t);
    // These names are looked up as strings, so renaming a member in its registration breaks scene
    // and animation data without a compile error. This list is what notices.
    for (const char* field : {"sprite", "color", "flipX", "flipY", "sortingLayerName", "sortingOrder"})
        EXPECT_TRUE(t->FindField(field)) << field;
}

TEST_F(World, AMissingSpriteInSceneDataIsALoadErrorNamingIt) {
    auto scene = sprites.dir() / "bad.json";
    Files::WriteAllText(scene, R"({"objects": [{"name": "Prop", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "nowhere/ghost"}}]}]})");
    std::string error;
    // A sprite that cannot be found fails the whole load instead of leaving an empty renderer, and
    // the message must contain the sprite's path as written in the scene.
    EXPECT_FALSE(e.LoadSceneFile(scene, 9, &error));
    EXPECT_NE(error.find("nowhere/ghost"), std::string::npos) << error;
}

}  // namespace
