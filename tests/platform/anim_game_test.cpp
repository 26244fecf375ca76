/*
 * Runs the game's fade and player controllers through engine frames and checks what they leave on
 * an Image or a SpriteRenderer. A test hands Build a JSON array of objects, which goes through a
 * temporary scene file into the fixture's engine; the test then drives the Animator and steps time
 * with Frames. Each step is 1/60 s, so a number of frames stands for an exact point in a clip.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/SceneLoader.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

// Stands in for the fade script: counts the operations the fade clips call.
struct AnimTestFadeHost : Component {
    int tuto = 0, bright = 0, dark = 0;
    void EndTuto() { ++tuto; }
    void EndBright() { ++bright; }
    void EndDark() { ++dark; }
};

}  // namespace

// Registration lets the scene JSON create the component by its type name and lets its methods be
// found by name, so these strings must match the ones used there.
ENGINE_REGISTER(AnimTestFadeHost, Component,
                .Method("EndTuto", &AnimTestFadeHost::EndTuto)
                    .Method("EndBright", &AnimTestFadeHost::EndBright)
                    .Method("EndDark", &AnimTestFadeHost::EndDark))

namespace {

constexpr double kFrame = 1.0 / 60;

// The game's controllers driving the real renderer and UI components.
class GameAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        SetAnimationFolder(std::string(DR_SOURCE_ASSETS) + "/animations");
    }
    // Both settings live outside the fixture's engine, so they are put back for whichever test
    // runs next in this process.
    void TearDown() override {
        SetAnimationFolder("");
        Log::SetQuiet(false);
    }
    // Loads the objects as a scene of their own and returns the first.
    GameObject* Build(const char* objectsJson) {
        auto objects = nlohmann::json::parse(objectsJson);
        // Process id and test name keep test processes that run side by side from writing the same
        // file.
        auto file = std::filesystem::temp_directory_path() /
                    ("dr_anim_scene_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        EXPECT_TRUE(Files::WriteAllText(file, nlohmann::json{{"objects", objects}}.dump()));
        std::string error;
        bool loaded = engine.LoadSceneFile(file, 0, &error);
        std::filesystem::remove(file);
        EXPECT_TRUE(loaded) << error;
        // The lookup uses the name of the first array entry, so that entry needs a "name". A
        // failed load gives null, which callers assert on before they use the object.
        return loaded ? engine.FindByPath(objects[0]["name"].get<std::string>()) : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }

    Engine engine{EngineConfig{}};
};

TEST_F(GameAnimation, FadeClipsTintTheOverlayImageAndCallTheirEnds) {
    GameObject* upper = Build(R"([{"name": "Upper", "components": [
        {"type": "RectTransform"}, {"type": "Image", "fields": {"color": [0, 0, 0, 0]}},
        {"type": "Animator", "fields": {"controller": "fade"}}, {"type": "AnimTestFadeHost"}]}])");
    ASSERT_NE(upper, nullptr);
    auto* image = upper->GetComponent<Image>();
    auto* anim = upper->GetComponent<Animator>();
    auto* host = upper->GetComponent<AnimTestFadeHost>();
    ASSERT_TRUE(image && anim && host);

    anim->Play("Dark");
    EXPECT_FLOAT_EQ(image->color.a, 0);
    Frames(30);
    // 30 frames are 0.5 s, where alpha is expected at one half. The margin of 0.02 is a little
    // more than one frame's 1/60 at that rate.
    EXPECT_NEAR(image->color.a, 0.5, 0.02);
    Frames(60);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_EQ(host->dark, 1);

    anim->Play("Bright");
    EXPECT_FLOAT_EQ(image->color.a, 1);
    Frames(120);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_EQ(host->bright, 1);

    anim->Play("Tuto");
    Frames(240);
    EXPECT_EQ(host->tuto, 1);
    // The earlier counts stay at 1: playing another clip must not call the ends of the previous
    // ones again.
    EXPECT_EQ(host->dark, 1);
    EXPECT_EQ(host->bright, 1);
}

TEST_F(GameAnimation, CharacterWalksAndStandsWithItsSprites) {
    GameObject* player = Build(R"([{"name": "MovePlayer", "components": [
        {"type": "SpriteRenderer"}, {"type": "Animator", "fields": {"controller": "player"}}]}])");
    ASSERT_NE(player, nullptr);
    auto* renderer = player->GetComponent<SpriteRenderer>();
    auto* anim = player->GetComponent<Animator>();
    ASSERT_TRUE(renderer && anim);

    anim->SetBool("isMoving", true);
    anim->Play("Left");
    Frames(11);  // 11/60 s at 12 frames a second: the third frame
    EXPECT_EQ(renderer->sprite.name(), "characters/player_left_2");
    anim->SetBool("isMoving", false);
    // Stop has to bring back the standing sprite, index 0, by the next frame instead of leaving a
    // walking one on screen.
    anim->Stop();
    Frames(1);
    EXPECT_EQ(renderer->sprite.name(), "characters/player_left_0");
    anim->Play("Fallen");
    Frames(1);
    EXPECT_EQ(renderer->sprite.name(), "characters/player_fallen");
}

TEST_F(GameAnimation, ScriptsMayDriveAnAnimatorBeforeItsObjectWasEverActive) {
    GameObject* player = Build(R"([{"name": "MovePlayer", "active": false, "components": [
        {"type": "SpriteRenderer"}, {"type": "Animator", "fields": {"controller": "player"}}]}])");
    ASSERT_NE(player, nullptr);
    auto* anim = player->GetComponent<Animator>();
    // No frame has run and the object is inactive, so the parameter and the chosen state must both
    // be kept until SetActive.
    anim->SetBool("isMoving", true);
    EXPECT_TRUE(anim->GetBool("isMoving"));
    EXPECT_TRUE(anim->Play("Right"));
    player->SetActive(true);
    // 11/60 s at 12 frames a second is 2.2, so index 2. Ten frames would land right on the border
    // at 2.0, where rounding could decide.
    Frames(11);
    EXPECT_EQ(anim->currentState(), "Right");
    EXPECT_EQ(player->GetComponent<SpriteRenderer>()->sprite.name(), "characters/player_right_2");
}

}  // namespace
