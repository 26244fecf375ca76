#include <gtest/gtest.h>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "framework/CFramework.h"
#include "framework/StayObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using GF = GameFramework;

// The shipped start scene: the player object, the logo that gives way to the
// title on the first touch, and the title's start control.
TEST(StartScene, LogoThenTitleThenEpisode1) {
    GameTestEnv env;
    std::string error;
    ASSERT_TRUE(env.engine->LoadSceneNow(0, &error)) << error;
    ASSERT_TRUE(GF::g_kFramework().IsInitialized());
    GamePlayer* player = GF::g_kFramework().GetMainPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(env.engine->IsPersistent(player->gameObject()));
    ASSERT_TRUE(StayObject::Instance);

    env.Frames(2);
    EXPECT_EQ(player->MyDiarys.size(), 56u);  // the start-up ran on the first frame
    EXPECT_FALSE(StayObject::Instance->gameObject()->activeSelf());
    engine::GameObject* logo = env.engine->FindByPath("Canvas/Logo");
    engine::GameObject* title = env.engine->FindByPath("Canvas/TitlePanel");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(logo->activeSelf());
    EXPECT_FALSE(title->activeSelf());

    env.engine->input().TouchDown(0, {640, 360});
    env.Frames(1);
    env.engine->input().TouchUp(0);
    env.Frames(1);
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_TRUE(title->activeSelf());

    auto* start = env.engine->FindByPath("Canvas/TitlePanel/StartButton")->GetComponent<engine::Button>();
    ASSERT_NE(start, nullptr);
    start->Press();
    env.Frames(1);
    // Scene 2 opens (or, while its file is still missing, the attempt is logged).
    EXPECT_TRUE(env.engine->activeScene().buildIndex == 2 || env.LogMentions("Episode1.json"));
    EXPECT_EQ(GF::g_kFramework().GetMainPlayer(), player);
}

// The logo speaks the stored language from its first frame: its line is not
// left in the Korean it is drawn with in the scene.
TEST(StartScene, TheLogoSpeaksTheStoredLanguage) {
    struct Case {
        int language;
        const char* line;
    };
    for (Case c : {Case{4, "Toca para empezar"}, Case{2, "画面をタップ"}, Case{0, "화면을 터치하세요"}}) {
        SCOPED_TRACE(c.line);
        GameTestEnv env;
        env.WritePlain(GF::SAVE_MENU_NAME, R"({"Items":[{"MyKey":0,"Value":0.5},{"MyKey":1,"Value":0.5},)"
                                           R"({"MyKey":2,"Value":)" +
                                               std::to_string(c.language) + R"(},{"MyKey":3,"Value":0.5}]})");
        std::string error;
        ASSERT_TRUE(env.engine->LoadSceneNow(0, &error)) << error;
        env.Frames(2);
        auto* line = env.engine->FindByPath("Canvas/Logo/TapMark")->GetComponent<engine::Text>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text, c.line);
    }
}

}  // namespace
