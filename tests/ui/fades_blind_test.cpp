// Scene fades: the overlay clips from assets/animations/blind.json played by
// the real animator, and what each fade does when its clip ends.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "framework/CFramework.h"
#include "framework/TextOverlay.h"
#include "platform/Registry.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/HookStandIn.h"
#include "ui/BlindAnimation.h"
#include "ui/RoomEvents.h"

namespace {

using nlohmann::json;

// The engine is linked as a plain archive: naming the types the scene uses
// links in their registrations.
[[maybe_unused]] const std::type_info* const kLinked[] = {&typeid(engine::Image), &typeid(engine::Canvas),
                                                          &typeid(engine::Animator)};

// The tests count time in frames of this length. Seconds uses it to turn a duration into a number
// of frames.
constexpr double kFrame = 1.0 / 60;

// The room's event manager as the fade asks it: which episode the room is.
struct StandInRoom : RoomEvents {
    EPISODE episode = EPISODE::EPISODE_1;
    void ExitEvent() override {}
    void ForButtonSetText() override {}
    EPISODE RoomEpisode() const override { return episode; }
    bool PanelOpen() const override { return false; }
};
// The text overlay: which texts were opened.
struct StandInOverlay : TextOverlay {
    // Keeps every key in the order the texts were opened, so a test can tell apart no text, one
    // text and the same text opened twice.
    std::vector<int> opened;
    void OpenTxt(int _key) override { opened.push_back(_key); }
    bool Showing() const override { return false; }
};

class Fades : public ::testing::Test {
protected:
    GameTestEnv env;
    BlindAnimation* blind = nullptr;
    engine::GameObject* upper = nullptr;
    engine::Image* overlay = nullptr;
    engine::Animator* anim = nullptr;
    std::vector<engine::GameObject*> ui;
    GamePlayer* player = nullptr;
    StandInRoom room;
    StandInOverlay texts;
    testing_support::HookStandIn<RoomEvents> roomHook{nullptr};
    testing_support::HookStandIn<TextOverlay> overlayHook{&texts};
    std::vector<int>& openedTexts = texts.opened;

    void SetUp() override {
        // The overlay stretches over its whole parent, starts out opaque black and is inactive, so
        // nothing covers the screen until a fade turns it on. It does not take touches.
        const json overlayObject = {
            {"name", "Upper"},
            {"active", false},
            {"components",
             {{{"type", "RectTransform"},
               {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}},
              {{"type", "Image"}, {"fields", {{"color", {0, 0, 0, 1}}, {"raycastTarget", false}}}},
              {{"type", "Animator"}, {"fields", {{"controller", "blind"}}}}}}};
        // References are written as paths from the root of the scene. The part after # names a
        // component on that object, so MyUpper gets the object and MyAnim gets the Animator on it.
        const json blindObject = {{"name", "Blind"},
                                  {"components",
                                   {{{"type", "RectTransform"}},
                                    {{"type", "Animator"}, {"fields", {{"controller", "blind"}}}},
                                    {{"type", "BlindAnimation"},
                                     {"fields",
                                      {{"MyUpper", "Screen/Blind/Upper"},
                                       {"MyAnim", "Screen/Blind/Upper#Animator"},
                                       {"MyUIS", {"Screen/Joystick", "Screen/ItemBar"}}}}}}},
                                  {"children", json::array({overlayObject})}};
        const json screen = {
            {"name", "Screen"},
            {"components", {{{"type", "Canvas"}}}},
            {"children",
             json::array({json{{"name", "Joystick"}, {"components", {{{"type", "RectTransform"}}}}},
                          json{{"name", "ItemBar"}, {"components", {{{"type", "RectTransform"}}}}},
                          blindObject})}};
        // The player object is built together with the screen because the fade reads and writes
        // the player's place. The framework is started next and one frame is run before anything
        // is looked up.
        env.Build({PlayerObject(), screen});
        GameFramework::g_kFramework().Initialize();
        env.Frames(1);
        blind = BlindAnimation::Instance.Get();
        ASSERT_NE(blind, nullptr);
        upper = env.engine->FindByPath("Screen/Blind/Upper");
        overlay = upper->GetComponent<engine::Image>();
        anim = upper->GetComponent<engine::Animator>();
        player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_TRUE(upper && overlay && anim && player);
        ui = {env.engine->FindByPath("Screen/Joystick"), env.engine->FindByPath("Screen/ItemBar")};
    }
    // Adding 0.5 rounds to the nearest frame. The division may come out just under a whole number,
    // and cutting it off would lose a frame: 0.5 s has to be 30 frames, not 29.
    void Seconds(double s) { env.Frames(static_cast<int>(s / kFrame + 0.5)); }
};

// The clips and the class are tied together only by name: the data says which operation to call
// when a state ends, and the class must offer a method spelled the same way. Renaming one side
// alone would leave a fade that never finishes its work.
TEST_F(Fades, EveryClipEndsByCallingItsEndOperation) {
    std::string error;
    auto controller = engine::LoadAnimatorController("blind", &error);
    ASSERT_TRUE(controller) << error;
    struct Case {
        const char* state;
        const char* onEnd;
    };
    for (auto c : {Case{"Tuto", "EndTuto"}, Case{"Bright", "EndBright"}, Case{"Dark", "EndDark"}}) {
        // A state that is not found gives a negative number, so this is checked before it is used
        // as an index.
        const int i = controller->FindState(c.state);
        ASSERT_GE(i, 0) << c.state;
        const auto& state = controller->states[static_cast<size_t>(i)];
        // A looping clip would start over and have no single end at which to call the operation.
        EXPECT_FALSE(state.loop) << c.state;
        EXPECT_EQ(state.onEnd, c.onEnd);
        EXPECT_NE(blind->Type()->FindMethod(c.onEnd), nullptr) << c.onEnd;
    }
    EXPECT_EQ(controller->states[static_cast<size_t>(controller->defaultState)].name, "Idle")
        << "nothing fades until the scene asks";
}

TEST_F(Fades, BrightFadesTheOverlayOutThenHidesIt) {
    blind->StartBright();
    EXPECT_TRUE(upper->activeSelf());
    EXPECT_EQ(anim->currentState(), "Bright");
    // Read before any frame has run, so the fade begins from full black and not from wherever the
    // overlay was left.
    EXPECT_FLOAT_EQ(overlay->color.a, 1.f);
    Seconds(0.5);
    // The fade takes about one second, so halfway through the alpha is near 0.5. The tolerance of
    // 0.05 is worth three frames.
    EXPECT_NEAR(overlay->color.a, 0.5f, 0.05f);
    // Brings the total to 1.1 s, a little past the end of the clip, so that its end operation has
    // run and hidden the overlay.
    Seconds(0.6);
    EXPECT_FALSE(upper->activeSelf());
    EXPECT_TRUE(openedTexts.empty()) << "outside episode 2 the fade only hides the overlay";
}

// The greeting needs both a room of episode 2 and a place below 2. Showing it moves the place to
// 2, which is why it does not come again on a later arrival. In the other cases the place stays as
// it was, also when there is no room to ask.
TEST_F(Fades, BrightEndsWithTheEpisodeTwoGreetingOnlyOnTheFirstArrival) {
    struct Case {
        std::optional<EPISODE> episode;
        int placeBefore;
        bool greets;
        int placeAfter;
    };
    const Case cases[] = {
        {EPISODE::EPISODE_2, 0, true, 2},  {EPISODE::EPISODE_2, 1, true, 2},
        {EPISODE::EPISODE_2, 2, false, 2}, {EPISODE::EPISODE_1, 0, false, 0},
        {std::nullopt, 1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.placeBefore << " episode "
                                        << (c.episode ? static_cast<int>(*c.episode) : -1));
        if (c.episode) room.episode = *c.episode;
        // An empty episode stands for a scene without a room script: the hook then answers null,
        // and the fade must still end normally.
        roomHook.Set(c.episode ? &room : nullptr);
        // Set anew in each case because a greeting in the case before has moved it to 2.
        player->mk_placeData = c.placeBefore;
        openedTexts.clear();
        blind->StartBright();
        Seconds(1.1);
        EXPECT_FALSE(upper->activeSelf());
        EXPECT_EQ(openedTexts, c.greets ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(player->mk_placeData, c.placeAfter);
    }
}

TEST_F(Fades, TheTutorialFadeHidesTheUIUntilTheTutorialGivesItBack) {
    blind->StartTuto();
    // The UI is hidden as soon as the fade starts, before any frame runs, and not when the clip
    // ends.
    EXPECT_FALSE(ui[0]->activeSelf());
    EXPECT_FALSE(ui[1]->activeSelf());
    EXPECT_TRUE(upper->activeSelf());
    EXPECT_EQ(anim->currentState(), "Tuto");
    // Long enough for the clip to finish. Unlike the bright fade, this one leaves the overlay
    // active, only fully transparent, and does not bring the UI back by itself.
    Seconds(3.2);
    EXPECT_TRUE(anim->isFinished());
    EXPECT_TRUE(upper->activeSelf()) << "the overlay stays after the tutorial fade";
    EXPECT_FLOAT_EQ(overlay->color.a, 0.f);
    EXPECT_FALSE(ui[0]->activeSelf()) << "the UI waits for the end of the tutorial walk";
    // The separate call that ends the wait: it shows every object StartTuto had hidden.
    blind->ActiveUI();
    EXPECT_TRUE(ui[0]->activeSelf());
    EXPECT_TRUE(ui[1]->activeSelf());
}

TEST_F(Fades, TheTutorialFadeWithNoUIListOnlyShowsTheOverlay) {
    // The objects themselves stay in the scene and only the list is emptied. Since the joystick
    // stays visible, the fade hides what the list names and nothing else.
    blind->MyUIS.clear();
    blind->StartTuto();
    EXPECT_TRUE(upper->activeSelf());
    EXPECT_EQ(anim->currentState(), "Tuto");
    EXPECT_TRUE(ui[0]->activeSelf());
}

// StartDark keeps the scene number and the flag until the clip ends, and only then is the flag
// used. With false, the number 3 is remembered but the scene stays as it is.
TEST_F(Fades, DarkLoadsTheRememberedSceneOnlyWhenAsked) {
    blind->StartDark(3, false);
    EXPECT_EQ(blind->CheckNum, 3);
    EXPECT_FALSE(blind->isSceneDark);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(overlay->color.a, 1.f);
    EXPECT_TRUE(upper->activeSelf()) << "a dark fade leaves the screen dark";
    EXPECT_EQ(env.engine->activeScene().buildIndex, 99) << "nothing was loaded";

    // Runs on the overlay the first fade left dark, so a second dark fade must play to its end
    // again for the load to happen.
    blind->StartDark(1, true);
    Seconds(1.2);
    // After the load the checks ask only the engine, not blind or the overlay, which belong to the
    // scene that was left.
    EXPECT_EQ(env.engine->activeScene().name, "Title");
    EXPECT_EQ(env.engine->activeScene().buildIndex, 1);
}

}  // namespace
