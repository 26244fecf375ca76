// Draws small scenes through the real SDL backend (headless) and checks the
// pixels of the saved screenshot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render_fixture.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"

using namespace engine;
using render_test::At;
using render_test::Pixel;

namespace {

// SetUp only writes the sprite pictures. A test calls Start itself, then builds its scene, and
// Shot comes last because it draws what the scene holds at that moment. Passing another size to
// Start, or not calling it, gives the letterboxed and the camera-less frames.
class HeadlessFrame : public ::testing::Test {
protected:
    void SetUp() override {
        sprites.Solid("red", 16, 16, {255, 0, 0, 255});
        sprites.Solid("green", 16, 16, {0, 255, 0, 255});
        sprites.Solid("bottomleft", 8, 4, {0, 0, 255, 255}, R"({"pivot": [0, 0]})");
    }

    void Start(int w = 1280, int h = 720) {
        BackendOptions o;
        o.headless = true;
        o.windowWidth = w;
        o.windowHeight = h;
        std::string error;
        ASSERT_TRUE(backend->Init(engine, o, &error)) << error;
        auto* cam = engine.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform.localPosition = {0, 0, -10};
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0.2f, 0.2f, 0.4f, 1};
    }

    // The name serves twice, as the object's name and as the sprite to load, so it must be one of
    // the pictures written in SetUp.
    SpriteRenderer* AddSprite(const std::string& name, Vector3 at, const std::string& layer = "Default",
                              int order = 0) {
        auto* o = engine.CreateObject(name);
        o->transform.localPosition = at;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = LoadSprite(name);
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }

    render_test::SurfacePtr Shot(const std::string& file) {
        return render_test::TakeShot(engine, *backend, sprites.dir(), file, "DR_RENDER_SHOTS");
    }

    // The backend was initialised with the engine, so it is shut down here while the engine still
    // exists. After that, members are destroyed in reverse order of declaration: backend, engine,
    // then the sprite folder.
    void TearDown() override { backend->Shutdown(); }

    render_test::SpriteFolder sprites;
    Engine engine{render_test::ProjectConfig()};
    std::unique_ptr<Backend> backend = CreateSdlBackend();
    Camera* camera = nullptr;
};

const Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
// The background is the camera's colour from Start in bytes: 0.2 × 255 = 51 and 0.4 × 255 = 102.
// Black is what shows where no camera draws.
const Pixel kBackground{51, 51, 102, 255}, kBlack{0, 0, 0, 255};

TEST_F(HeadlessFrame, SpriteLineAndOverlayTextLandWhereTheyShould) {
    Start();
    // A 16 px sprite centred on the camera covers reference pixels 152..167 × 82..97,
    // i.e. output 608..671 × 328..391 at the whole factor 4.
    AddSprite("red", {0, 0, 0});
    // Pivot bottom-left at world (2, 1): reference x 192.., y up from 74.
    AddSprite("bottomleft", {2, 1, 0});
    auto* lineObj = engine.CreateObject("Line");
    auto* line = lineObj->AddComponent<LineRenderer>();
    // At 16 reference pixels per unit the line runs from x 160 − 128 = 32 to 160 − 64 = 96, which
    // is output 128 to 384. The checks below sample x 256, its middle, well away from the ends.
    line->positions = {{-8, -4, 0}, {-4, -4, 0}};
    line->width = 0.125f;  // two reference pixels
    line->color = Color::White();
    Sprite green = LoadSprite("green");
    // The pass runs later, when the shot is drawn, so it captures the sprite by value. Its
    // rectangles count y upwards from the bottom, while At counts rows from the top; hence the 720
    // − y in the checks.
    AddOverlayPass(engine, 0, [green](Painter& p) {
        p.FillRect({1200, 640, 40, 40}, {1, 1, 0, 1});
        p.DrawSprite(green, {1000, 100, 40, 20}, Color::White());   // scaled up
        p.DrawSprite(green, {1100, 100, 10, 10}, {1, 1, 1, 0.5f});  // scaled down, half see-through
        p.FillRect({900, 100, 20, 20}, {1, 1, 1, 0.5f});
        TextStyle style;
        style.size = 32;
        style.color = {0, 1, 1, 1};
        p.DrawText("Hello 안녕", {16, 600, 600, 100}, style);
    });
    auto shot = Shot("frame.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);

    // The centre, the first and last covered pixels, and then one pixel beyond each side: an error
    // of a single output pixel in place or size fails here.
    EXPECT_EQ(At(shot.get(), 640, 360), kRed);
    EXPECT_EQ(At(shot.get(), 608, 328), kRed);
    EXPECT_EQ(At(shot.get(), 671, 391), kRed);
    EXPECT_EQ(At(shot.get(), 607, 360), kBackground);
    EXPECT_EQ(At(shot.get(), 672, 360), kBackground);

    // World (2, 1) = reference (192, 74): the 8×4 sprite spans x 192..199, y 70..73.
    EXPECT_EQ(At(shot.get(), 192 * 4, 73 * 4 + 3), kBlue);
    EXPECT_EQ(At(shot.get(), 199 * 4 + 3, 70 * 4), kBlue);
    // The pivot row itself is already outside: the sprite's last output row is 73 × 4 + 3 = 295,
    // and this is row 296.
    EXPECT_EQ(At(shot.get(), 192 * 4, 74 * 4), kBackground);

    // World y −4 is reference row 154; the line is two rows thick around it.
    EXPECT_EQ(At(shot.get(), 256, 154 * 4), kWhite);
    EXPECT_EQ(At(shot.get(), 256, 152 * 4 - 1), kBackground);

    // Overlay rectangle at game (1200, 640)-(1240, 680), origin bottom-left.
    EXPECT_EQ(At(shot.get(), 1220, 720 - 660), (Pixel{255, 255, 0, 255}));
    // Pictures and rectangles in the overlay, output rows from the top.
    EXPECT_EQ(At(shot.get(), 1000, 720 - 101), kGreen);
    // The picture at (1000, 100) sized 40×20 covers columns 1000..1039 and rows 600..619. The
    // check above takes its bottom-left pixel, this one its top-right, and the next is one column
    // too far.
    EXPECT_EQ(At(shot.get(), 1039, 720 - 120), kGreen);
    EXPECT_EQ(At(shot.get(), 1040, 720 - 110), kBackground);
    // Half of green over (51, 51, 102) is 25.5, 153, 51. Rounding can go either way, so blended
    // pixels are compared with Near while opaque ones must match exactly.
    EXPECT_TRUE(render_test::Near(At(shot.get(), 1105, 720 - 105),
                                  {25, 153, 51, 255}));  // half green over the background
    EXPECT_TRUE(render_test::Near(At(shot.get(), 910, 720 - 110), {153, 153, 178, 255}));
    // The text's first line sits at the top of its box: output rows 20..52.
    int cyan = 0;
    for (int y = 20; y < 56; ++y)
        for (int x = 16; x < 400; ++x) cyan += At(shot.get(), x, y) == Pixel{0, 255, 255, 255};
    EXPECT_GT(cyan, 200);
    // Row 70 is inside the text box, which reaches down to row 120, but under the first line. Cyan
    // here would mean the text had wrapped, grown or slipped down.
    for (int x = 16; x < 400; ++x) EXPECT_NE(At(shot.get(), x, 70), (Pixel{0, 255, 255, 255})) << x;
}

TEST_F(HeadlessFrame, LaterLayersCoverEarlierOnesWhateverTheSceneOrder) {
    Start();
    AddSprite("green", {0, 0, 0}, "FrontPlayer");
    // Red has everything but the layer in its favour: it is created later and has order 100
    // against 0. Green on top therefore proves that the layer is compared first.
    AddSprite("red", {0, 0, 0}, "BehindPlayer", 100);
    auto shot = Shot("layers.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(At(shot.get(), 640, 360), kGreen);
}

TEST_F(HeadlessFrame, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    Start();
    // One sprite is switched off by its component, the other by its object. Both sit at the
    // centre, so either one being drawn would spoil the single pixel checked.
    AddSprite("red", {0, 0, 0})->SetEnabled(false);
    AddSprite("green", {0, 0, 0})->gameObject()->SetActive(false);
    auto shot = Shot("hidden.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(At(shot.get(), 640, 360), kBackground);
}

TEST_F(HeadlessFrame, ALetterboxedOutputHasBlackBarsAndScreenSizeOfTheGameArea) {
    // 1000 / 320 = 3.1 and 600 / 180 = 3.3, so the largest whole factor is 3. The remaining 40
    // columns and 60 rows are split evenly between the two sides.
    Start(1000, 600);  // whole factor 3: 960×540 at (20, 30)
    AddSprite("red", {0, 0, 0});
    auto shot = Shot("letterbox.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(engine.display().screenWidth(), 960);
    EXPECT_EQ(engine.display().screenHeight(), 540);
    // x 10 is in the left bar (0..19) and y 15 in the top bar (0..29). x 25 is just inside the
    // game area, so it must already show the camera's background.
    EXPECT_EQ(At(shot.get(), 10, 300), kBlack);
    EXPECT_EQ(At(shot.get(), 500, 15), kBlack);
    EXPECT_EQ(At(shot.get(), 25, 300), kBackground);
    EXPECT_EQ(At(shot.get(), 500, 300), kRed);
}

TEST_F(HeadlessFrame, SparklesInTheWorldAndOnTheUiLandAroundTheirEmitters) {
    Start();
    // Speed 0 keeps each particle where it was born, and equal opaque start and end colours keep
    // it pure yellow for life. Both are needed for counting exact pixels in fixed boxes.
    auto sparkle = [](GameObject* o) {
        auto* p = o->AddComponent<ParticleEmitter>();
        p->startColor = p->endColor = {1, 1, 0, 1};
        p->startSpeed = 0;
        p->emissionRate = 600;
        p->lifetime = 1;
        return p;
    };
    // World: a 1×1 unit box at (−5, 2) is reference pixels 72..88 × 50..66.
    auto* worldSpot = engine.CreateObject("WorldSpot");
    worldSpot->transform.localPosition = {-5, 2, 0};
    auto* inWorld = sparkle(worldSpot);
    // 0.0625 units × 16 is one reference pixel, so each sparkle is about 4×4 output pixels.
    inWorld->startSize = inWorld->endSize = 0.0625f;
    // UI: a spot under a canvas, its transform in screen pixels; sizes in local units.
    auto* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* uiSpot = engine.CreateObject("Spot", canvas);
    auto* onUi = sparkle(uiSpot);
    onUi->startSize = onUi->endSize = 1;
    onUi->SetShapeScale({10, 10, 0});
    uiSpot->transform.SetPosition({1000, 200, 0});
    auto shot = Shot("sparkles.png");
    ASSERT_TRUE(shot);
    EXPECT_FALSE(inWorld->screenSpace());
    EXPECT_TRUE(onUi->screenSpace());
    auto count = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(shot.get(), x, y) == Pixel{255, 255, 0, 255};
        return n;
    };
    int all = count(0, 0, 1280, 720);
    int world = count(72 * 4, 50 * 4, 88 * 4, 66 * 4);
    float scale = std::fabs(uiSpot->transform.lossyScale().x);  // the canvas's pixels per local unit
    // The emitter's shape is 10 local units wide, so births lie within 5 units of the spot; one
    // more unit leaves room for the particle's own size. With a scale of 4 that is 20 + 4 = 24
    // pixels each way.
    int half = static_cast<int>(5 * scale) + static_cast<int>(scale);
    int ui = count(1000 - half, 720 - 200 - half, 1000 + half, 720 - 200 + half);
    EXPECT_GT(world, 0);
    EXPECT_GT(ui, 0);
    // The two boxes do not overlap, so their sum can be compared with the count for the whole
    // frame: a yellow pixel anywhere else makes the total larger.
    EXPECT_EQ(world + ui, all) << "sparkle pixels outside both boxes";
}

TEST_F(HeadlessFrame, ALineOnTheUiIsDrawnInItsOwnUnitsOverTheUi) {
    Start();
    auto* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* figure = engine.CreateObject("Figure", canvas);
    auto* line = figure->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    // One UI unit thick means half a unit to each side of the path. The sample 3 units above the
    // middle must therefore miss, while the one 5 units up the right-hand segment must hit.
    line->width = 1;
    line->color = {1, 1, 0, 1};
    line->positions = {{-20, 0, 0}, {20, 0, 0}, {20, 10, 0}};
    figure->transform.SetPosition({640, 300, 0});
    auto shot = Shot("ui_line.png");
    ASSERT_TRUE(shot);
    float scale = std::fabs(figure->transform.lossyScale().x);  // screen pixels per UI unit
    int y = 720 - 300;
    // Takes a column and a height above the line's first segment. Output rows grow downwards, so
    // the height is subtracted from row 420.
    auto yellow = [&](float x, float up) {
        return At(shot.get(), static_cast<int>(x), static_cast<int>(static_cast<float>(y) - up)) ==
               Pixel{255, 255, 0, 255};
    };
    EXPECT_TRUE(yellow(640, 0));
    EXPECT_TRUE(yellow(640 - 19 * scale, 0));
    EXPECT_TRUE(yellow(640 + 20 * scale, 5 * scale));  // the bend up
    EXPECT_FALSE(yellow(640 - 22 * scale, 0));         // past the first point
    EXPECT_FALSE(yellow(640, 3 * scale));              // one unit thick
    // The points are UI units: nothing of it lands where world units would put it.
    EXPECT_FALSE(yellow(640 + 30 * scale, 0));
}

TEST_F(HeadlessFrame, WithoutACameraOnlyTheOverlayIsDrawn) {
    // Start would create a camera, so the backend is initialised directly here, with the default
    // window size.
    BackendOptions o;
    o.headless = true;
    std::string error;
    ASSERT_TRUE(backend->Init(engine, o, &error)) << error;
    AddOverlayPass(engine, 0, [](Painter& p) { p.FillRect({0, 0, 10, 10}, Color::White()); });
    auto shot = Shot("nocamera.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(At(shot.get(), 640, 360), kBlack);
    EXPECT_EQ(At(shot.get(), 5, 715), kWhite);
}

}  // namespace

namespace {

TEST(OverlayPasses, RunInOrderAndGoWithTheirEngine) {
    // Stands in for a real painter and uses a rectangle's x as the pass's signature: each pass
    // fills at its own x, so the log shows which passes ran and in what order. The other overrides
    // exist only because Painter requires them.
    struct Recorder : Painter {
        std::vector<int>* log;
        explicit Recorder(std::vector<int>* l) : log(l) {}
        Vector2 OutputSize() const override { return {}; }
        void FillRect(Rect r, Color) override { log->push_back(static_cast<int>(r.x)); }
        void DrawSprite(const Sprite&, Rect, Color, bool, bool) override {}
        void DrawText(std::string_view, Rect, const TextStyle&) override {}
        Vector2 MeasureText(std::string_view, const TextStyle&, float) override { return {}; }
        void SetClip(std::optional<Rect>) override {}
    };
    std::vector<int> log;
    Recorder painter(&log);
    auto* e = new Engine(render_test::ProjectConfig());  // NOLINT: the test needs the address back
    // Passes are added as 5, −1, 5 but must run as −1, 5, 6: lower orders come first, and the two
    // passes of order 5 keep the order in which they were added.
    AddOverlayPass(*e, 5, [](Painter& p) { p.FillRect({5, 0, 0, 0}, {}); });
    OverlayId first = AddOverlayPass(*e, -1, [](Painter& p) { p.FillRect({-1, 0, 0, 0}, {}); });
    AddOverlayPass(*e, 5, [](Painter& p) { p.FillRect({6, 0, 0, 0}, {}); });
    DrawOverlayPasses(*e, painter);
    EXPECT_EQ(log, (std::vector<int>{-1, 5, 6}));
    RemoveOverlayPass(*e, first);
    log.clear();
    DrawOverlayPasses(*e, painter);
    EXPECT_EQ(log, (std::vector<int>{5, 6}));

    // The old address is kept only to say in a failure message whether it was reused; it is never
    // followed. Reuse is the telling case, since passes filed under an engine's address would then
    // reappear for the new one.
    Engine* old = e;
    delete e;  // NOLINT
    // A new engine, possibly at the same address, starts without passes.
    auto fresh = std::make_unique<Engine>(render_test::ProjectConfig());
    log.clear();
    DrawOverlayPasses(*fresh, painter);
    EXPECT_TRUE(log.empty()) << (fresh.get() == old ? "same address" : "other address");
}

}  // namespace
