/*
 * Follows the game from the logo to the episodes: the scene manager's stored requests, the logo's
 * touch, the object kept through loads, the start button and a door. Most tests run on small
 * marker scenes, so a finished load is recognised by the marker object it brings in. The scene
 * manager first switches its active script at once and leaves the load to a persistent runner
 * object, which waits a second. Tests therefore check the types and the log directly, and run
 * frames before they look for a marker.
 */
#include <gtest/gtest.h>

#include "data/GameTestEnv.h"
#include "framework/CFramework.h"
#include "framework/CSceneMgr.h"
#include "framework/GameScene.h"
#include "framework/LogoSet.h"
#include "framework/MainScripts.h"
#include "framework/StayObject.h"

namespace {

using GF = GameFramework;

// Four marker scenes: scene N holds one object named "Marker<scene name>".
std::filesystem::path FlowAssets() {
    // Found relative to the fixtures folder of the build, so it does not depend on the directory
    // the tests are started from.
    return std::filesystem::path(DR_FIXTURES).parent_path() / "framework" / "assets";
}

TEST(CSceneMgr, InitializeActivatesTheInGameScriptAndRequestsScene2) {
    GameTestEnv env(FlowAssets());
    auto& mgr = GF::g_kSceneMgr();
    EXPECT_TRUE(mgr.Initialize());
    // A second call is refused, and the log count below shows that the switch ran just once.
    EXPECT_FALSE(mgr.Initialize());
    EXPECT_EQ(mgr.CurrentType, SceneType::InGame);
    // The first switch counts as leaving Default, a type that has no script of its own, as the
    // null check below shows.
    EXPECT_EQ(mgr.LastType, SceneType::Default);
    EXPECT_EQ(mgr.NextType, SceneType::NONE);
    EXPECT_EQ(mgr.ActiveScript(), mgr.GetSceneMainScript(SceneType::InGame));
    EXPECT_EQ(mgr.GetSceneMainScript(SceneType::Default), nullptr);
    EXPECT_EQ(mgr.GetSceneMainScript(SceneType::Title)->m_kSceneType, SceneType::Title);
    EXPECT_EQ(mgr.GetSceneMainScript(SceneType::SceneMax), nullptr);
    EXPECT_EQ(env.Count("여그"), 1u);
    ASSERT_NE(mgr.Runner(), nullptr);
    EXPECT_EQ(mgr.Runner()->gameObject()->name, "MainScene");
    EXPECT_TRUE(env.engine->IsPersistent(mgr.Runner()->gameObject()));

    // The runner waits a second before it loads scene 2.
    env.Frames(50);
    // At 60 frames a second, 50 frames are 0.83 s, still within the wait; 20 more make 1.17 s.
    EXPECT_EQ(env.engine->Find("MarkerEpisode1"), nullptr);
    env.Frames(20);
    EXPECT_NE(env.engine->Find("MarkerEpisode1"), nullptr);
    EXPECT_NE(mgr.Runner(), nullptr);  // the runner persists through the load
}

TEST(CSceneMgr, RequestedSwitchToTitle) {
    GameTestEnv env(FlowAssets());
    auto& mgr = GF::g_kSceneMgr();
    mgr.Initialize();
    // Lets the start-up load finish first, so that it cannot arrive in the middle of the switch
    // under test.
    env.Frames(70);  // the start-up load of scene 2 is done
    env.log.clear();
    mgr.SetNextType(SceneType::Title);
    EXPECT_EQ(mgr.CurrentType, SceneType::InGame);  // only stored
    // Update carries out the stored request: it moves the current type to LastType and empties
    // NextType, so the same request does not run twice.
    EXPECT_TRUE(mgr.Update());
    // The whole log is compared, so both the order and the absence of further lines are checked.
    std::vector<std::string> expected = {"Title", "여그"};
    EXPECT_EQ(env.log, expected);
    EXPECT_EQ(mgr.CurrentType, SceneType::Title);
    EXPECT_EQ(mgr.LastType, SceneType::InGame);
    EXPECT_EQ(mgr.NextType, SceneType::NONE);
    env.Frames(70);
    EXPECT_NE(env.engine->Find("MarkerTitle"), nullptr);

    // With no request an update switches nothing.
    env.log.clear();
    EXPECT_TRUE(mgr.Update());
    EXPECT_TRUE(env.log.empty());
    EXPECT_EQ(mgr.CurrentType, SceneType::Title);
}

TEST(CSceneMgr, SwitchingToTheCurrentTypeOnlyLogs) {
    GameTestEnv env(FlowAssets());
    auto& mgr = GF::g_kSceneMgr();
    mgr.Initialize();
    env.log.clear();
    mgr.SetSceneMainScript(SceneType::InGame);
    EXPECT_EQ(env.log, std::vector<std::string>{"여기"});
}

TEST(CSceneMgr, TypesWithoutAScriptKeepTheActiveOneAfterItsPostProcess) {
    // Each type gets its own environment, so what one switch leaves behind cannot affect the next.
    for (SceneType t : {SceneType::SceneMax, SceneType::NONE, SceneType::Default}) {
        GameTestEnv env(FlowAssets());
        auto& mgr = GF::g_kSceneMgr();
        mgr.Initialize();
        MainScripts* active = mgr.ActiveScript();
        env.log.clear();
        mgr.SetSceneMainScript(t);
        // A single line: the type is logged, but the second line that a completed switch writes
        // does not follow.
        EXPECT_EQ(env.log, std::vector<std::string>{EnumName(t)});
        EXPECT_EQ(mgr.ActiveScript(), active);
        EXPECT_EQ(mgr.CurrentType, SceneType::InGame);
    }
}

TEST(CSceneMgr, ReleaseTwice) {
    GameTestEnv env(FlowAssets());
    auto& mgr = GF::g_kSceneMgr();
    EXPECT_FALSE(mgr.Release());
    mgr.ChangeScene(SceneType::Title);  // before Initialize: ignored
    mgr.Initialize();
    // Held as a Ref because the object is about to be destroyed: the Ref becomes empty, where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> runner = mgr.Runner()->gameObject();
    EXPECT_TRUE(mgr.Release());
    EXPECT_FALSE(mgr.Release());
    EXPECT_EQ(mgr.CurrentType, SceneType::NONE);
    EXPECT_EQ(mgr.NextType, SceneType::NONE);
    EXPECT_EQ(mgr.GetSceneMainScript(SceneType::InGame), nullptr);
    EXPECT_EQ(mgr.ActiveScript(), nullptr);
    // Gives the engine a frame to carry out the removal before the Ref is checked.
    env.Frames(1);
    EXPECT_FALSE(runner);
    // Without a runner nothing loads, however long we wait.
    mgr.ChangeScene(SceneType::Title);
    // 90 frames are 1.5 s, well past the one second a runner would wait before loading.
    env.Frames(90);
    EXPECT_EQ(env.engine->Find("MarkerTitle"), nullptr);
}

TEST(LogoSet, TheTouchThatBeginsShowsTheTitle) {
    GameTestEnv env;
    env.Build(
        {{{"name", "Logo"},
          {"components", {{{"type", "LogoSet"}, {"enabled", false}, {"fields", {{"TitlePanel", "Title"}}}}}}},
         {{"name", "Title"}, {"active", false}}});
    auto* logo = env.engine->Find("Logo");
    engine::GameObject* title = env.engine->FindByPath("Title");
    auto& input = env.engine->input();
    // A finger already held when the logo starts listening does not count.
    input.TouchDown(0, {10, 10});
    // The finger's first frame passes while LogoSet is still disabled, so the finger is merely
    // held by the time the component is enabled.
    env.Frames(1);
    logo->GetComponent<LogoSet>()->SetEnabled(true);
    env.Frames(2);
    EXPECT_FALSE(title->activeSelf());
    EXPECT_TRUE(logo->activeSelf());
    // A second finger: it begins this frame, so the title shows at once.
    input.TouchDown(1, {50, 50});
    env.Frames(1);
    ASSERT_EQ(input.touchCount(), 2);
    // Index 1 is the new finger. The logo has to look past the held one at index 0 to notice it.
    EXPECT_EQ(input.GetTouch(1).phase, engine::TouchPhase::Began);
    EXPECT_TRUE(title->activeSelf());
    EXPECT_FALSE(logo->activeSelf());
}

TEST(LogoSet, WithoutATitlePanelNothingHappens) {
    GameTestEnv env;
    env.Build({{{"name", "Logo"}, {"components", {{{"type", "LogoSet"}}}}}});
    env.engine->input().TouchDown(0, {10, 10});
    env.Frames(1);
    // The logo must not hide itself when there is no title to take its place, or the screen would
    // be left empty.
    EXPECT_TRUE(env.engine->FindByPath("Logo")->activeSelf());
}

TEST(StayObject, PersistsHiddenThroughSceneLoads) {
    GameTestEnv env(FlowAssets());
    env.Build({{{"name", "Stay"}, {"components", {{{"type", "StayObject"}}}}}});
    // Instance is set as soon as the scene is built, before any frame; hiding comes only with the
    // first frame.
    ASSERT_TRUE(StayObject::Instance);
    engine::GameObject* stay = StayObject::Instance->gameObject();
    EXPECT_TRUE(env.engine->IsPersistent(stay));
    env.Frames(1);
    EXPECT_FALSE(stay->activeSelf());
    env.engine->LoadSceneNow(2);
    EXPECT_TRUE(StayObject::Instance);
    stay->SetActive(true);
    // Active in the hierarchy and not just by its own flag: no hidden parent keeps the object
    // invisible after the load.
    EXPECT_TRUE(stay->activeInHierarchy());
}

TEST(SceneStart, InitializesTheFrameworkAndStartsEpisode1) {
    GameTestEnv env(FlowAssets());
    env.Build({{{"name", "Start"}, {"components", {{{"type", "SceneStart"}}}}}, PlayerObject()});
    // Checked before any frame runs: building the scene is enough. The starter is listed ahead of
    // the player, and the player is found all the same.
    EXPECT_TRUE(GF::g_kFramework().IsInitialized());
    ASSERT_NE(GF::g_kFramework().GetMainPlayer(), nullptr);
    env.Frames(1);
    // Called by name through the Component base, in the way a button reaches it, so the test needs
    // no SceneStart type.
    EXPECT_TRUE(env.engine->FindByPath("Start")->GetComponent<engine::Component>()->CallMethod("StartScene"));
    env.Frames(1);
    EXPECT_NE(env.engine->Find("MarkerEpisode1"), nullptr);
    EXPECT_NE(env.engine->Find("Player"), nullptr);
}

// The scene has no fade object, so the door must not wait for one: scene 3, the marker scene for
// episode 2, is open one frame later.
TEST(TestMoveScene, WithoutAFadeLoadsTheTargetDirectly) {
    GameTestEnv env(FlowAssets());
    env.Build(
        {{{"name", "Door"}, {"components", {{{"type", "TestMoveScene"}, {"fields", {{"ChangeNum", 3}}}}}}}});
    env.engine->FindByPath("Door")->GetComponent<engine::Component>()->CallMethod("ChangeToOther");
    env.Frames(1);
    EXPECT_NE(env.engine->Find("MarkerEpisode2"), nullptr);
}

}  // namespace
