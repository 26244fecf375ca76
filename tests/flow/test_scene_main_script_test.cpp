// The test scene's main script: its first frame binds the player and the
// direction buttons, its event text shows with a ready starter and hides
// again, and its control type toggles.
#include <gtest/gtest.h>

#include <string>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "events/StartEvent.h"
#include "flow/TestSceneMainScript.h"
#include "framework/CFramework.h"
#include "movement/MoveButton.h"
#include "movement/MovePlayer.h"
#include "platform/ui/Text.h"

namespace {

using nlohmann::json;
using Type = TestSceneMainScript::Type;

// The scene below names Text only as a string, which gives the linker no reason to keep the class;
// taking its typeid makes this program refer to it directly.
[[maybe_unused]] const std::type_info* const kLinked[] = {&typeid(engine::Text)};

class TestScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Built inactive, so a test that finds it active knows the script switched it on.
        const json text = {{"name", "EventText"},
                           {"active", false},
                           {"components", {{{"type", "Text"}}, {{"type", "StartEvent"}}}}};
        // A brace list with a single element can collapse into that element, so json::array keeps
        // a one-component list an array; the two components of EventText need no such help.
        const json up = {
            {"name", "Up"},
            {"components", json::array({{{"type", "MoveButton"}, {"fields", {{"MyDirect", 1}}}}})}};
        // NowType is set to Click on purpose: finding Pad after the first frame then proves that
        // the script chose it, not that the field kept its value.
        const json main = {{"name", "TestMain"},
                           {"components", json::array({{{"type", "TestSceneMainScript"},
                                                        {"fields",
                                                         {{"NowType", "Click"},
                                                          {"player", "Player#GamePlayer"},
                                                          {"MoveButtons", {"Up#MoveButton"}},
                                                          {"EventText", "EventText#Text"}}}}})}};
        // A test room is a scene of its own, with its own player object.
        env.Build({PlayerObject(), main, text, up});
        // Initialize runs once the player object exists and before the first frame, because that
        // frame is where the script binds the player to the buttons.
        ASSERT_TRUE(GameFramework::g_kFramework().Initialize());
        env.Frames(1);
        player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        script = TestSceneMainScript::Instance.Get();
        ASSERT_NE(script, nullptr);
        eventText = env.engine->FindByPath("EventText");
        starter = eventText->GetComponent<StartEvent>();
    }

    GameTestEnv env;
    GamePlayer* player = nullptr;
    TestSceneMainScript* script = nullptr;
    engine::GameObject* eventText = nullptr;
    StartEvent* starter = nullptr;
};

// The Up button is built with only its direction, so both of its pointers must have been filled in
// during setup.
TEST_F(TestScene, FirstFrameBindsThePlayerAndTheButtonsAndStartsWithThePad) {
    EXPECT_EQ(script->gameObject()->name, "TestMain");
    ASSERT_NE(player->InPlayer.Get(), nullptr) << "the character is made for the test room too";
    auto* up = env.engine->FindByPath("Up")->GetComponent<MoveButton>();
    EXPECT_EQ(up->m_kPlayer.Get(), player);
    EXPECT_EQ(up->m_kCharacter.Get(), player->InPlayer.Get());
    EXPECT_EQ(script->NowType, Type::Pad);
}

TEST_F(TestScene, EventTextShowsWithAReadyStarterAndHidesWithoutIt) {
    ASSERT_NE(starter, nullptr);
    // Reached by name, as the room's triggers and controls call it.
    EXPECT_TRUE(script->CallMethod("ViewEventText"));
    EXPECT_TRUE(eventText->activeSelf());
    EXPECT_TRUE(starter->isNowReady);
    EXPECT_TRUE(script->CallMethod("ExitEventText"));
    EXPECT_FALSE(eventText->activeSelf());
    EXPECT_FALSE(starter->isNowReady);
}

// The third row casts 7, which is neither Pad nor Click, and expects 7 back: a toggle written as
// "anything but Pad becomes Pad" would fail here.
TEST_F(TestScene, ChangeTypeSwapsPadAndClickAndLeavesOtherValues) {
    const struct {
        Type before, after;
    } cases[] = {
        {Type::Pad, Type::Click}, {Type::Click, Type::Pad}, {static_cast<Type>(7), static_cast<Type>(7)}};
    for (const auto& c : cases) {
        script->NowType = c.before;
        script->ChangeType();
        EXPECT_EQ(script->NowType, c.after) << static_cast<int>(c.before);
    }
}

// Built without the fixture: no player, buttons, event text or framework start. The calls pass by
// returning without touching the absent pieces, and the type still ends as Pad although no field
// sets it.
TEST(TestSceneWithoutItsPieces, StartsAndAnswersWithoutThem) {
    GameTestEnv env;
    env.Build({{{"name", "TestMain"}, {"components", json::array({{{"type", "TestSceneMainScript"}}})}}});
    env.Frames(1);
    TestSceneMainScript* script = TestSceneMainScript::Instance.Get();
    ASSERT_NE(script, nullptr);
    script->ViewEventText();
    script->ExitEventText();
    script->ChangePage();
    EXPECT_EQ(script->NowType, Type::Pad);
}

}  // namespace
