// Props switching layers as the character passes, drop shadows, and sizing the
// pixel-perfect camera.
#include <gtest/gtest.h>

#include "movement/ChangeUpDown.h"
#include "movement/CursorMove.h"
#include "movement/SpriteShadow.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/PixelPerfectCamera.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/OrthographicOverride.h"

using engine::SpriteRenderer;
using engine::Vector3;

namespace {

// Fixture for the layer switch: a 1 x 1 prop at the origin with four child renderers that all
// start on BehindPlayer, and a walker that begins well outside it. The boxes overlap while the
// walker's x is within 0.6 of zero, half of 1 plus half of 0.2.
struct Prop {
    engine::Engine engine{engine::EngineConfig{}};
    ChangeUpDown* depth = nullptr;
    std::vector<SpriteRenderer*> renders;  // main, back, more x2
    engine::GameObject* walker = nullptr;

    Prop(bool withBack, bool isMore) {
        auto* o = engine.CreateObject("Cabinet");
        o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        for (int i = 0; i < 4; ++i) {
            auto* r = engine.CreateObject("R" + std::to_string(i), o)->AddComponent<SpriteRenderer>();
            r->sortingLayerName = "BehindPlayer";
            renders.push_back(r);
        }
        // MyRender is set in every case, while BackRender depends on withBack. The extra renderers
        // are always listed, so that isMore alone decides whether they switch.
        depth = o->AddComponent<ChangeUpDown>();
        depth->MyRender = renders[0];
        if (withBack) depth->BackRender = renders[1];
        depth->isMore = isMore;
        depth->moreRenders = {renders[2], renders[3]};
        walker = engine.CreateObject("Walker");
        walker->transform.localPosition = {5, 0, 0};
        walker->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
        // This frame runs with the walker at x = 5, clear of the prop, so a later Step(0) is a
        // real entry and not a start inside the collider.
        engine.Frame(0.02);
    }
    // The layers come in the order of renders: main, back, then the two extras. The expected lists
    // in the test use the same columns.
    std::vector<std::string> Layers() const {
        std::vector<std::string> out;
        for (auto* r : renders) out.push_back(r->sortingLayerName);
        return out;
    }
    // Moves the walker by its transform and runs a single frame, so the layers must have switched
    // by the end of that one frame.
    void Step(float x) {
        walker->transform.localPosition = {x, 0, 0};
        engine.Frame(0.02);
    }
};

TEST(ChangeUpDown, TheCharacterInTheTriggerBringsThePropToTheFront) {
    struct Case {
        std::string tag;
        bool withBack, isMore;
        std::vector<std::string> inside;
    };
    const std::string F = "FrontPlayer", B = "BehindPlayer";
    const Case cases[] = {
        {"Player", false, false, {F, B, B, B}}, {"Player", true, false, {F, F, B, B}},
        {"Player", true, true, {F, F, F, F}},   {"Player", false, true, {F, B, F, F}},
        {"Node", true, true, {B, B, B, B}},
    };
    // Each case gets a fresh prop. A walker tagged Node must change nothing even with the back and
    // extra renderers in use, and renderer 1 must stay behind when it was never given as
    // BackRender.
    for (const auto& c : cases) {
        Prop p(c.withBack, c.isMore);
        p.walker->tag = c.tag;
        p.Step(0);
        EXPECT_EQ(p.Layers(), c.inside) << c.tag << " back " << c.withBack << " more " << c.isMore;
        // Walking out to x = 5 must put back every layer that the entry changed.
        p.Step(5);
        EXPECT_EQ(p.Layers(), (std::vector<std::string>{B, B, B, B})) << c.tag;
    }
}

TEST(SpriteShadow, AChildShadowOnThePlayerLayerFollowsAtTheOffsetOnTheFloor) {
    engine::Engine e{engine::EngineConfig{}};
    auto* caster = e.CreateObject("Child");
    caster->transform.localPosition = {1, 2, 3};
    auto* body = caster->AddComponent<SpriteRenderer>();
    body->sortingLayerName = "Player";
    body->sortingOrder = 10;
    auto* s = caster->AddComponent<SpriteShadow>();
    s->offset = {0.5f, -0.25f};
    s->ScaleOffset = {1.5f, 0.5f};
    s->shadowColor = {0, 0, 0, 0.4f};
    e.Frame(1.0 / 60);
    engine::GameObject* shadow = caster->FindChild("shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(s->transShadow.Get(), shadow);
    // ScaleOffset has only x and y, so the shadow's z scale comes out as 0.
    EXPECT_EQ(shadow->transform.localScale, Vector3(1.5f, 0.5f, 0));
    auto* r = shadow->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(s->sprRndShadow.Get(), r);
    EXPECT_EQ(s->sprRndCaster.Get(), body);
    EXPECT_EQ(r->sortingLayerName, "Player");
    EXPECT_EQ(r->color, (engine::Color{0, 0, 0, 0.4f}));
    EXPECT_LT(r->sortingOrder, body->sortingOrder);
    // World position is the caster's plus the offset, 1 + 0.5 and 2 - 0.25, with z held at 0 and
    // not at the caster's 3.
    EXPECT_EQ(shadow->transform.position(), Vector3(1.5f, 1.75f, 0));
    // Moving the caster in z as well shows that the place is worked out again on a later frame: a
    // child left with its first local position would end up at z = 4, not 0.
    caster->transform.localPosition = {-4, 0, 7};
    e.Frame(1.0 / 60);
    EXPECT_EQ(shadow->transform.position(), Vector3(-3.5f, -0.25f, 0));
}

// With ScaleOffset left alone the shadow object is still made, here even without a SpriteRenderer
// on the caster, but its scale is zero.
TEST(SpriteShadow, DefaultScaleMakesAnInvisibleShadow) {
    engine::Engine e{engine::EngineConfig{}};
    auto* caster = e.CreateObject("Lamp");
    caster->AddComponent<SpriteShadow>();
    e.Frame(1.0 / 60);
    EXPECT_EQ(caster->FindChild("shadow")->transform.localScale, Vector3(0, 0, 0));
}

TEST(CursorLooks, ZeroIsTheCursorAnyOtherNumberTheHand) {
    engine::Engine e{engine::EngineConfig{}};
    auto* o = e.CreateObject("Cursor");
    auto* r = o->AddComponent<SpriteRenderer>();
    auto* c = o->AddComponent<CursorMove>();
    c->CursorImg = engine::LoadSprite("ui/cursor");
    c->HandImg = engine::LoadSprite("ui/cursor_tap");
    // Both sprites must have loaded, or the comparisons below could match two empty ones.
    ASSERT_TRUE(c->CursorImg && c->HandImg);
    c->ChangeImg(2);
    EXPECT_EQ(r->sprite, c->HandImg);
    c->ChangeImg(0);
    EXPECT_EQ(r->sprite, c->CursorImg);
    // A negative number after the return to 0 shows that the test is for zero, not for a range.
    c->ChangeImg(-1);
    EXPECT_EQ(r->sprite, c->HandImg);
}

// One art pixel is one pixel of the 320 x 180 world target at every window
// size: the lens is 180 / (2 x 16) and a later resize or full screen leaves it.
TEST(OrthographicOverride, LensIsThePixelPerfectSizeWhateverTheScreen) {
    struct Case {
        int w, h, resizedW, resizedH;
    };
    // Some sizes are whole multiples of 320 x 180, such as 1280 x 720 at four times, and others
    // are not, such as 1366 x 768. The expected lens is the same for all.
    const Case cases[] = {{1280, 720, 1920, 1080},
                          {640, 360, 1280, 720},
                          {1920, 1080, 2400, 1080},
                          {2960, 1440, 1280, 720},
                          {1366, 768, 800, 600}};
    for (const auto& c : cases) {
        engine::EngineConfig cfg;
        cfg.screenWidth = c.w;
        cfg.screenHeight = c.h;
        engine::Engine e{cfg};
        auto* cam = e.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        auto* ppc = cam->AddComponent<engine::PixelPerfectCamera>();
        cam->AddComponent<OrthographicOverride>();
        // These three defaults feed the expected lens: 180 / (2 x 16) = 5.625.
        EXPECT_EQ(ppc->refResolutionX, 320);
        EXPECT_EQ(ppc->refResolutionY, 180);
        EXPECT_EQ(ppc->assetsPPU, 16);
        // Two rigs compete and priority 20 beats 1, so only the second is live. Each starts with a
        // lens other than 5.625, so a write to either would show.
        auto* low = e.CreateObject("Low")->AddComponent<engine::FollowCamera>();
        low->priority = 1;
        low->lensOrthographicSize = 3;
        auto* rig = e.CreateObject("Rig")->AddComponent<engine::FollowCamera>();
        rig->priority = 20;
        rig->lensOrthographicSize = 2.5f;
        e.Frame(1.0 / 60);
        EXPECT_FLOAT_EQ(rig->lensOrthographicSize, 5.625f) << c.w << " x " << c.h;
        EXPECT_FLOAT_EQ(low->lensOrthographicSize, 3.f);  // not the live one
        e.display().SetScreenSize(c.resizedW, c.resizedH);
        e.Frame(1.0 / 60);
        EXPECT_FLOAT_EQ(rig->lensOrthographicSize, 5.625f)
            << "resized to " << c.resizedW << " x " << c.resizedH;
        // The size has to reach the Camera itself too, not just the rig.
        EXPECT_FLOAT_EQ(cam->GetComponent<engine::Camera>()->orthographicSize, 5.625f);
    }
}

// The only rig is inactive, so its lens must keep the 4 set here, although the override still has
// a size above zero to offer.
TEST(OrthographicOverride, WithoutALiveRigNothingIsWritten) {
    engine::Engine e{engine::EngineConfig{}};
    auto* cam = e.CreateObject("Main Camera");
    cam->AddComponent<engine::PixelPerfectCamera>();
    auto* o = cam->AddComponent<OrthographicOverride>();
    auto* rig = e.CreateObject("Rig")->AddComponent<engine::FollowCamera>();
    rig->lensOrthographicSize = 4;
    rig->gameObject()->SetActive(false);
    e.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(rig->lensOrthographicSize, 4.f);
    EXPECT_GT(o->orthoSize(), 0);
    // And a camera without the pixel-perfect component sizes nothing.
    auto* bare = e.CreateObject("Bare")->AddComponent<OrthographicOverride>();
    // Read straight after the component is added, with no frame run in between.
    EXPECT_EQ(bare->orthoSize(), 0);
}

}  // namespace
