// The tutorial's words by touch in the guest room: while they tell the player
// to drag the stick, the stick walks the child; a tap anywhere else moves the
// words on, and the last tap ends the tutorial.
#include <gtest/gtest.h>

#include <optional>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/PlayerCharacter.h"
#include "events/OnlyTxtUI.h"
#include "framework/CFramework.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace {

TEST(TutorialTouch, TheStickWalksWhileTheWordsSayToUseIt) {
    GameTestEnv env;
    ASSERT_TRUE(env.engine->LoadSceneNow(0));
    env.Frames(2);
    GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(player->tuToClear) << "a first game starts with the tutorial";
    ASSERT_TRUE(env.engine->LoadSceneNow(2));
    OnlyTxtUI* words = nullptr;
    for (int i = 0; i < 60 * 15 && !(words && words->nowView()); ++i) {
        env.Frames(1);
        words = OnlyTxtUI::Instance.Get();
    }
    ASSERT_TRUE(words && words->nowView()) << "the tutorial's words never showed";
    ASSERT_EQ(words->nowValueNum(), 0);
    ASSERT_TRUE(player->InPlayer);
    const engine::Vector3 before = player->InPlayer->transform().position();

    std::optional<engine::Vector2> stick =
        env.engine->uiLocator("OverlayCanvas/OnlyTxtUI/TutorialHints/Stick");
    ASSERT_TRUE(stick) << "the stick is not on screen while the words speak of it";
    env.engine->input().TouchDown(0, *stick);
    env.Frames(2);
    env.engine->input().TouchMove(0, {stick->x + 60, stick->y});
    env.Frames(60);
    env.engine->input().TouchUp(0);
    env.Frames(2);
    const engine::Vector3 after = player->InPlayer->transform().position();
    EXPECT_GT(after.x - before.x, 0.5f) << "dragging the stick to the right did not walk the child";
    EXPECT_TRUE(words->nowView()) << "the drag ended the words";
    EXPECT_EQ(words->nowSenNum(), 0) << "the drag moved the words on";

    // Taps elsewhere read on to the end.
    for (int i = 0; i < 10 && words->nowView(); ++i) {
        env.engine->input().TouchDown(0, {640, 360});
        env.Frames(1);
        env.engine->input().TouchUp(0);
        env.Frames(40);
    }
    EXPECT_FALSE(words->nowView()) << "taps did not read the tutorial's words to their end";
    EXPECT_TRUE(player->tuToClear);
}

}  // namespace
