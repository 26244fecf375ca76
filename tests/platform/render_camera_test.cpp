// Cameras: point conversions, finding the main camera, the pixel-perfect size
// and the follow rig.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/PixelPerfectCamera.h"
#include "platform/render_fixture.h"

using namespace engine;

namespace {

// Checks cameras by building an engine on the project's settings, placing a tagged main camera and
// comparing positions and sizes with worked-out numbers to within 0.0001. Point conversions, view
// size and lookup are read straight from the camera, while the pixel-perfect size and the follow
// rig reach it through Engine::Frame, so those tests set their fields first and look at the camera
// after a frame. The follow tests share one engine, camera, target and rig, made anew for each
// test by the fixture.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// The tag is what Camera::Main() looks for; a camera without it is at most the fallback of
// Camera::Rendering(). The default size is half the view's height, so a 16:9 screen shows 20 x
// 11.25 units.
Camera* MakeMainCamera(Engine& e, Vector3 at, float size = 5.625f) {
    auto* o = e.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform.localPosition = at;
    auto* c = o->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
}

// Each row is one point written in three spaces and converted both ways. The z of screen and
// viewport points is the distance in front of the camera: 10 from a camera at -10 lands on world z
// 0.
TEST(CameraPoints, ConvertBetweenScreenViewportAndWorld) {
    struct Case {
        const char* what;
        int screenW, screenH;
        Vector3 camera;
        float size;
        Vector3 screen;  // game-area pixels, origin bottom-left
        Vector3 viewport;
        Vector3 world;
    };
    // For "zoomed in", 960 of 1280 pixels is viewport 0.75, a quarter of the view right of centre.
    // The view is 5 high and 80/9 wide, which gives world x 20/9 and y 1.25. The last row shows
    // that points beyond the view are not clamped: -64 pixels is viewport -0.05 and world x -11.
    const Case cases[] = {
        {"centre", 1280, 720, {0, 0, -10}, 5.625f, {640, 360, 10}, {0.5f, 0.5f, 10}, {0, 0, 0}},
        {"bottom-left corner", 1280, 720, {0, 0, -10}, 5.625f, {0, 0, 10}, {0, 0, 10}, {-10, -5.625f, 0}},
        {"top-right corner", 1280, 720, {0, 0, -10}, 5.625f, {1280, 720, 10}, {1, 1, 10}, {10, 5.625f, 0}},
        {"moved camera", 1280, 720, {3, -2, -10}, 5.625f, {640, 360, 10}, {0.5f, 0.5f, 10}, {3, -2, 0}},
        {"zoomed in", 1280, 720, {0, 0, -10}, 2.5f, {960, 540, 10}, {0.75f, 0.75f, 10}, {20.f / 9, 1.25f, 0}},
        {"small letterboxed area",
         960,
         540,
         {1, 1, -10},
         5.625f,
         {240, 405, 10},
         {0.25f, 0.75f, 10},
         {-4, 3.8125f, 0}},
        {"outside the view",
         1280,
         720,
         {0, 0, -10},
         5.625f,
         {-64, 792, 10},
         {-0.05f, 1.1f, 10},
         {-11, 6.75f, 0}},
    };
    for (const Case& c : cases) {
        // A new engine per row keeps the screen size and camera of one row out of the next.
        Engine e(render_test::ProjectConfig());
        e.display().SetScreenSize(c.screenW, c.screenH);
        Camera* cam = MakeMainCamera(e, c.camera, c.size);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, std::string(c.what) + ": screen to world");
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world,
                   std::string(c.what) + ": viewport to world");
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, std::string(c.what) + ": world to screen");
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport,
                   std::string(c.what) + ": world to viewport");
    }
}

// The height is twice the orthographic size, 2 x 5.625 = 11.25, and the width is that times
// 1280/720, so 20.
TEST(CameraPoints, ViewSizeFollowsTheScreenAspect) {
    Engine e(render_test::ProjectConfig());
    e.display().SetScreenSize(1280, 720);
    Camera* cam = MakeMainCamera(e, {0, 0, -10});
    EXPECT_FLOAT_EQ(cam->viewSize().x, 20);
    EXPECT_FLOAT_EQ(cam->viewSize().y, 11.25f);
}

TEST(CameraLookup, MainIsTheActiveCameraTaggedMainCamera) {
    Engine e(render_test::ProjectConfig());
    auto* other = e.CreateObject("Other");
    Camera* plain = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Rendering(), plain);  // with no main camera the world is still drawn

    Camera* main = MakeMainCamera(e, {});
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(Camera::Rendering(), main);

    // The component and its object are switched off in turn. Enabling the camera again in between
    // leaves the inactive object as the sole reason for the last null.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main->SetEnabled(true);
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(PixelPerfect, SizeIsHalfTheReferenceHeightInUnits) {
    struct Case {
        int x, y, ppu;
        float size;
    };
    // The size is refResolutionY / (2 x assetsPPU): 180 / 32 = 5.625. The width plays no part. A
    // zero assetsPPU or a negative height must give 0, not a division by zero or a negative size.
    const Case cases[] = {
        {320, 180, 16, 5.625f},
        {1920, 1080, 142, 1080.f / 284},  // the screen as the reference, 80 per 1080 rows
        {2400, 1080, 222, 1080.f / 444},
        {320, 180, 0, 0},  // not set up: nothing to apply
        {320, -1, 16, 0},
    };
    Engine e(render_test::ProjectConfig());
    // The object has no Camera and no frame is run, as the size is worked out from the fields on
    // request. One component serves all rows, so a value kept from an earlier row would show up as
    // a failure.
    auto* ppc = e.CreateObject("Cam")->AddComponent<PixelPerfectCamera>();
    for (const Case& c : cases) {
        ppc->refResolutionX = c.x;
        ppc->refResolutionY = c.y;
        ppc->assetsPPU = c.ppu;
        EXPECT_FLOAT_EQ(ppc->orthographicSize(), c.size) << c.x << "x" << c.y << " @" << c.ppu;
    }
}

TEST(PixelPerfect, AppliesItsSizeWhenNoRigDrivesTheCamera) {
    Engine e(render_test::ProjectConfig());
    // Size 3 differs from both results expected below, so a component that does nothing cannot
    // pass.
    Camera* cam = MakeMainCamera(e, {}, 3);
    auto* ppc = cam->gameObject()->AddComponent<PixelPerfectCamera>();
    ppc->assetsPPU = 32;
    e.Frame(1.0 / 60);
    // The reference height is left at its default of 180, and 180 / (2 x 32) = 2.8125.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 180.f / 64);

    // This rig is given no target to follow, yet its lens size still has to reach the camera.
    auto* rig = e.CreateObject("VCam")->AddComponent<FollowCamera>();
    rig->lensOrthographicSize = 4;
    e.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 4);  // the lens wins once a rig is live
}

class FollowRig : public ::testing::Test {
protected:
    void SetUp() override {
        e.display().SetScreenSize(1280, 720);
        cam = MakeMainCamera(e, {0, 0, -10});
        target = e.CreateObject("Player");
        rig = e.CreateObject("VCam")->AddComponent<FollowCamera>();
        rig->Follow = target;
    }
    // The engine exists before SetUp runs, and the pointers below are to objects created through
    // it, so they are of use only while it lives.
    Engine e{render_test::ProjectConfig()};
    Camera* cam = nullptr;
    GameObject* target = nullptr;
    FollowCamera* rig = nullptr;
};

// The offset is added to the target's x and y: (4, -3) + (0, 1) = (4, -2). The z stays at the
// camera's own -10; taking the target's 0 would put the camera in the plane it looks at.
TEST_F(FollowRig, WithoutDampingTheCameraSitsOnTheTargetKeepingItsDepth) {
    target->transform.localPosition = {4, -3, 0};
    rig->followOffset = {0, 1};
    rig->lensOrthographicSize = 2.535f;
    e.Frame(1.0 / 60);
    ExpectNear(cam->transform().position(), {4, -2, -10}, "camera");
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.535f);
    target->transform.localPosition = {-1, 0, 0};
    e.Frame(1.0 / 60);
    ExpectNear(cam->transform().position(), {-1, 1, -10}, "camera after the move");
}

// A room's bounds keep the view inside it: the camera stops where the view
// would show beyond an edge, and centres on a room smaller than the view.
TEST_F(FollowRig, TheViewStaysInsideTheRoomsBounds) {
    rig->lensOrthographicSize = 2;  // a view 7.11 x 4 at 16:9
    struct Case {
        Vector2 centre, size, target;
        Vector2 camera;
        const char* what;
    };
    // The camera's centre may come no nearer to an edge than half the view, 32/9 across and 2 up.
    // In the 20 x 10 room the right edge is at 10 and the top at 5, so a target at (9, 4) leaves
    // the camera at (10 - 32/9, 3). A size of zero means no bounds, not a room of no size.
    const Case cases[] = {
        {{0, 0}, {20, 10}, {1, 1}, {1, 1}, "inside: follows"},
        {{0, 0}, {20, 10}, {9, 4}, {10 - 32.f / 9, 3}, "at the corner: stops at the edges"},
        {{0, 0}, {20, 10}, {-30, -30}, {-10 + 32.f / 9, -3}, "far outside: the other corner"},
        {{2, -1}, {4, 3}, {9, 9}, {2, -1}, "a room smaller than the view: centred"},
        {{0, 0}, {0, 0}, {30, 30}, {30, 30}, "no bounds: follows anywhere"},
    };
    // The rig is reused from row to row; with no damping set, one frame is enough to reach the new
    // place.
    for (const Case& c : cases) {
        rig->boundsCenter = c.centre;
        rig->boundsSize = c.size;
        target->transform.localPosition = {c.target.x, c.target.y, 0};
        e.Frame(1.0 / 60);
        ExpectNear(cam->transform().position(), {c.camera.x, c.camera.y, -10}, c.what);
    }
}

// Both runs last 0.5 s, as 30 frames of 1/60 and 10 of 1/20, and must end at nearly the same x.
// Moving by a plain dt / damping share per frame would give about 6.38 and 6.51, too far apart for
// the 0.05 allowed.
TEST_F(FollowRig, DampingClosesTheDistanceGraduallyAtAnyFrameRate) {
    rig->damping = 0.5f;
    e.Frame(1.0 / 60);  // the first frame places the camera on the target
    target->transform.localPosition = {10, 0, 0};
    float x60 = 0;
    for (int i = 0; i < 30; ++i) {
        e.Frame(1.0 / 60);
        x60 = cam->transform().position().x;
    }
    EXPECT_GT(x60, 5.5f);  // 1 − e^(−1) of the way after 0.5 s
    EXPECT_LT(x60, 7.0f);

    Engine e2(render_test::ProjectConfig());
    e2.display().SetScreenSize(1280, 720);
    Camera* cam2 = MakeMainCamera(e2, {0, 0, -10});
    auto* t2 = e2.CreateObject("Player");
    auto* rig2 = e2.CreateObject("VCam")->AddComponent<FollowCamera>();
    rig2->Follow = t2;
    rig2->damping = 0.5f;
    e2.Frame(1.0 / 60);
    t2->transform.localPosition = {10, 0, 0};
    for (int i = 0; i < 10; ++i) e2.Frame(1.0 / 20);
    EXPECT_NEAR(cam2->transform().position().x, x60, 0.05f);
}

TEST_F(FollowRig, NoiseShakesSmoothlyWithinItsAmplitudeAndStopsAtZeroGain) {
    rig->noise.amplitudeGain = 1.2f;
    rig->noise.frequencyGain = 2;
    // The target stays at the origin and there is no damping, so the camera's x and y are the
    // shake itself.
    float limit = rig->noise.amplitude * 1.2f;
    Vector2 last{};
    bool moved = false;
    for (int i = 0; i < 120; ++i) {
        e.Frame(1.0 / 60);
        Vector2 s = rig->shakeOffset();
        EXPECT_LE(std::fabs(s.x), limit + 1e-5f);
        EXPECT_LE(std::fabs(s.y), limit + 1e-5f);
        // The first frame has no earlier sample to compare with, since `last` still holds its
        // starting zero.
        if (i > 0) {
            EXPECT_LT((s - last).Magnitude(), limit * 0.5f) << "a jump at frame " << i;
        }
        // A shake stuck at zero would meet every bound above, so some real movement is required
        // too.
        moved |= s.Magnitude() > 0.01f;
        last = s;
        ExpectNear(cam->transform().position(), {s.x, s.y, -10}, "camera carries the shake");
    }
    EXPECT_TRUE(moved);
    rig->noise.amplitudeGain = 0;
    e.Frame(1.0 / 60);
    ExpectNear(cam->transform().position(), {0, 0, -10}, "still again");
}

// The two lens sizes tell which rig set the camera. Once the winner's object is inactive, the
// lower-priority rig takes over at the next frame.
TEST_F(FollowRig, OnlyTheHighestPriorityLiveRigDrivesTheCamera) {
    auto* other = e.CreateObject("VCam2")->AddComponent<FollowCamera>();
    other->priority = 20;
    other->lensOrthographicSize = 3;
    rig->lensOrthographicSize = 7;
    e.Frame(1.0 / 60);
    EXPECT_EQ(FollowCamera::Active(), other);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3);
    other->gameObject()->SetActive(false);
    e.Frame(1.0 / 60);
    EXPECT_EQ(FollowCamera::Active(), rig);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
}

TEST_F(FollowRig, ADestroyedTargetLeavesTheCameraWhereItWas) {
    target->transform.localPosition = {2, 2, 0};
    e.Frame(1.0 / 60);
    e.Destroy(target);
    e.Frame(1.0 / 60);
    // A second frame shows that the place is held and not merely left over from one update; a rig
    // that took a missing target for the origin would move the camera to (0, 0).
    e.Frame(1.0 / 60);
    ExpectNear(cam->transform().position(), {2, 2, -10}, "camera");
}

}  // namespace
