// The interface canvases come with every episode scene but exist once: going
// through doors (the fade-and-load path) from the episode room to another
// scene and back leaves one of each, wired to the room that is open.
#include <gtest/gtest.h>

#include <string>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"
#include "events/EventManager.h"
#include "flow/EpisodeMainScripts.h"
#include "flow/TestMoveScene.h"
#include "framework/CFramework.h"
#include "movement/CursorMove.h"
#include "movement/JoyStick.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "ui/DiaryUI.h"
#include "ui/ItemUI.h"
#include "ui/MenuControls.h"

namespace {

constexpr int kEpisodeScene = 2;

class SceneChange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(env.engine->LoadSceneNow(0));
        env.Frames(2);
        player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        player->tuToClear = true;  // the room, not the tutorial walk
        ASSERT_TRUE(env.engine->LoadSceneNow(kEpisodeScene));
        env.Frames(2);
    }
    // Through a door of the open scene: the fade, then the load, then the new
    // scene's first frames.
    void GoThroughDoor(int scene) {
        auto* door = env.engine->CreateObject("Door")->AddComponent<TestMoveScene>();
        door->ChangeNum = scene;
        door->ChangeToOther();
        for (int i = 0; i < 600 && env.engine->activeScene().buildIndex != scene; ++i) env.Frames(1);
        ASSERT_EQ(env.engine->activeScene().buildIndex, scene);
        env.Frames(2);
    }
    int SceneNumber(const std::string& name) const {
        for (int i = 0; i < env.engine->SceneCount(); ++i)
            if (auto p = env.engine->ScenePath(i); p && p->stem() == name) return i;
        return -1;
    }
    template <class T>
    size_t Count() const {
        return env.engine->FindObjectsOfType<T>(true).size();
    }

    GameTestEnv env;
    GamePlayer* player = nullptr;
};

TEST_F(SceneChange, BackInTheEpisodeRoomThereIsOneOfEachAndPOpensOneMenu) {
    int other = SceneNumber("EngineDemo");
    ASSERT_GE(other, 0);
    GoThroughDoor(other);
    GoThroughDoor(kEpisodeScene);

    EXPECT_EQ(Count<JoyStick>(), 1u);
    EXPECT_EQ(Count<ItemUI>(), 1u);
    EXPECT_EQ(Count<DiaryUI>(), 1u);
    EXPECT_EQ(Count<OpenMenu>(), 1u);
    ASSERT_EQ(Count<MenuUI>(), 1u);

    // What the new room holds reaches the surviving pieces, and they reach it.
    auto* stick = env.engine->FindObjectOfType<JoyStick>(true);
    auto* main = env.engine->FindObjectOfType<EpisodeMainScript>(true);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Joy_Stick.Get(), stick);
    EXPECT_EQ(main->eventManager->Joy_Stick.Get(), stick);
    EXPECT_EQ(stick->MyCursor.Get(), env.engine->FindObjectOfType<CursorMove>(true));
    ASSERT_NE(stick->MyCursor.Get(), nullptr);
    EXPECT_FALSE(env.engine->IsPersistent(stick->MyCursor->gameObject()));
    EXPECT_EQ(player->ItemMgr->g_kItemUI.Get(), env.engine->FindObjectOfType<ItemUI>(true));

    auto* menu = env.engine->FindObjectOfType<MenuUI>(true);
    ASSERT_FALSE(menu->gameObject()->activeInHierarchy());
    env.engine->input().KeyDown(engine::Key::P);
    env.Frames(1);
    env.engine->input().KeyUp(engine::Key::P);
    env.Frames(1);
    EXPECT_EQ(env.engine->FindObjectsOfType<MenuUI>().size(), 1u) << "one press, one open menu panel";
    for (const auto& line : env.log) EXPECT_NE(line.rfind("error", 0), 0u) << line;
}

}  // namespace
