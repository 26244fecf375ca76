// The episode scenes' first frame: the persistent player is wired into a
// small room built like a real episode scene, and the fade, spawn point,
// cursor and hand-over to episode 2 come out as a player would see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"
#include "events/EventManager.h"
#include "events/NearEvent.h"
#include "flow/EpisodeMainScripts.h"
#include "framework/CFramework.h"
#include "framework/StayObject.h"
#include "movement/CursorMove.h"
#include "movement/JoyStick.h"
#include "movement/MovePlayer.h"
#include "platform/Reflect.h"
#include "platform/anim/Animator.h"
#include "platform/render/FollowCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/BlindAnimation.h"
#include "ui/ItemUI.h"

namespace {

using nlohmann::json;

// The engine is linked as a plain archive: naming the types the scene uses
// links in their registrations.
[[maybe_unused]] const std::type_info* const kLinked[] = {
    &typeid(engine::Image), &typeid(engine::Canvas), &typeid(engine::Animator), &typeid(engine::FollowCamera),
    &typeid(engine::RectTransform)};

// An object of the room that notes, when it is handed its saved progress,
// how far the rest of the start-up has got.
struct StartOrderProbe : NearEvent {
    // Shared by every probe and not tied to a scene, so entries outlive the room that made them.
    // SetUp empties the list; within a test it grows by one entry for each probe handed its
    // progress.
    static inline std::vector<std::string> notes;
    void EnterGame(int _num, int _key) override {
        NearEvent::EnterGame(_num, _key);
        auto* fade = BlindAnimation::Instance.Get();
        std::string fadeState = fade && fade->MyAnim ? fade->MyAnim->currentState() : "<no fade>";
        notes.push_back("progress " + std::to_string(_num) + ", fade '" + fadeState + "'");
    }
};

}  // namespace

// The room descriptions below name the probe by the string "StartOrderProbe", so the type has to
// be registered before a scene using it is built.
ENGINE_REGISTER(StartOrderProbe, NearEvent)

namespace {

// Spawn point and door differ from each other and from the origin, so a character's position alone
// tells which of them placed it, or that none did.
const engine::Vector2 kSpawn{1.5f, -2};
const engine::Vector2 kBack{-4, 3};

// Describes one object for the scene builder. Left-out children become an empty array, and the
// caller's json is moved in rather than copied.
json Obj(const std::string& name, json components, json children = json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// A room with every piece an episode scene carries at its start (the diary
// comes from the start scene: it survives scene loads).
std::vector<json> EpisodeScene(const std::string& script, int episode) {
    // References are written as a path, with "#Type" added when a component is meant; a path
    // alone, such as "Rig", means the object itself.
    const std::string self = "Main#" + script;
    json main = Obj("Main", {{{"type", script},
                              {"fields",
                               {{"eventManager", "Events#EventManager"},
                                {"Joy_Stick", "Canvas/Stick#JoyStick"},
                                {"VirtualCamera", "Rig"},
                                {"MyEp", episode},
                                {"SpawnPos", {kSpawn.x, kSpawn.y}},
                                {"MovePos", {kBack.x, kBack.y}}}}}});
    json rig = Obj("Rig", {{{"type", "FollowCamera"}}});
    // The manager and the main script refer to each other, so both names must stay in step. The
    // probe is the manager's only child here, which makes it the room's first object, the one that
    // receives record 0.
    json events =
        Obj("Events", {{{"type", "EventManager"}, {"fields", {{"NowEp", episode}, {"MainScript", self}}}}},
            json::array({Obj("Probe", {{{"type", "StartOrderProbe"}}})}));
    json cursor =
        Obj("CursorHolder", json::array(), json::array({Obj("Cursor", {{{"type", "CursorMove"}}})}));
    // The holder starts switched off, so a test that finds it active knows that EnableCursor did
    // it.
    cursor["active"] = false;
    json eventUI = Obj(
        "EventUI",
        {{{"type", "EventUI"}, {"fields", {{"MyCursor", "Canvas/EventUI/CursorHolder/Cursor#CursorMove"}}}}},
        json::array({cursor}));
    // The touch panel is referenced from here and from the stick below; both must name the same
    // object, because opening the stick for the cursor is expected to hide this panel.
    json actUI = Obj("ActUI",
                     {{{"type", "ActUI"},
                       {"fields",
                        {{"txtButton", "Canvas/ActUI/Action"},
                         {"myStick", "Canvas/Stick#JoyStick"},
                         {"myTouchPanel", "Canvas/ActUI/TouchPanel#MoveTouchPanel"}}}}},
                     json::array({Obj("Action", {{{"type", "TextButton"}}}),
                                  Obj("TouchPanel", {{{"type", "MoveTouchPanel"}}})}));
    json stick =
        Obj("Stick",
            {{{"type", "RectTransform"}},
             {{"type", "JoyStick"}, {"fields", {{"TestPanel", "Canvas/ActUI/TouchPanel#MoveTouchPanel"}}}}});
    json upper = Obj("Upper", {{{"type", "RectTransform"}},
                               {{"type", "Image"}, {"fields", {{"raycastTarget", false}}}},
                               {{"type", "Animator"}, {"fields", {{"controller", "blind"}}}}});
    // The fade's picture also starts off, and its animator has no state until the fade begins. The
    // start-order test reads that empty state as "not started yet".
    upper["active"] = false;
    json blind =
        Obj("Blind",
            {{{"type", "RectTransform"}},
             {{"type", "BlindAnimation"},
              {"fields", {{"MyUpper", "Canvas/Blind/Upper"}, {"MyAnim", "Canvas/Blind/Upper#Animator"}}}}},
            json::array({upper}));
    json menu = Obj("Menu", {{{"type", "MenuUI"}}});
    json items = Obj("Items", {{{"type", "ItemUI"}}});
    json canvas = Obj("Canvas", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}},
                      json::array({eventUI, actUI, stick, blind, menu, items}));
    // The order is part of the contract: the test with too many objects adds children to element
    // 2, the events object.
    return {main, rig, events, canvas};
}

// The start scene's persistent pieces, then episode scenes one after another.
class EpisodeStart : public ::testing::Test {
protected:
    // The asset folder is a parameter so that a derived fixture can run the same start-up against
    // another build list.
    explicit EpisodeStart(std::filesystem::path assets = DR_SOURCE_ASSETS) : env(std::move(assets)) {}

    // The persistent objects must exist before the framework is initialised, and one frame passes
    // before the main player is fetched. A failed ASSERT here keeps the test body from running, so
    // tests may use player without checking it.
    void SetUp() override {
        StartOrderProbe::notes.clear();
        env.Build({PlayerObject(2, 2), Obj("StayObject", {{{"type", "StayObject"}}}),
                   Obj("Diary", {{{"type", "DiaryUI"}}})});
        ASSERT_TRUE(GameFramework::g_kFramework().Initialize());
        env.Frames(1);
        player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
    }

    // Opens an episode room and runs its first frame.
    EpisodeMainScript* Open(const std::string& script, int episode, std::vector<json> objects = {}) {
        // An empty list stands for the complete room, so script and episode only shape the scene
        // in that case; with objects given, both are ignored. The log is cleared before building,
        // so a test sees only the messages of this opening. The result is null when there is no
        // Main or it carries no episode script.
        if (objects.empty()) objects = EpisodeScene(script, episode);
        env.log.clear();
        env.Build(objects);
        env.Frames(1);
        engine::GameObject* main = env.engine->FindByPath("Main");
        return main ? main->GetComponent<EpisodeMainScript>() : nullptr;
    }
    // Looked up afresh on each call, since the character is first made when a room starts. Null if
    // the player holds none.
    MovePlayer* Character() const { return player->InPlayer.As<MovePlayer>().Get(); }
    engine::GameObject* At(const std::string& path) const { return env.engine->FindByPath(path); }
    // Needs a room that has the fade at this path, as EpisodeScene builds it; nothing is checked
    // before the animator is read.
    std::string FadeState() const {
        return At("Canvas/Blind/Upper")->GetComponent<engine::Animator>()->currentState();
    }

    GameTestEnv env;
    GamePlayer* player = nullptr;
};

// Pairs a main script with its zero-based episode number: 0 is the guest room, 1 the upstairs
// room.
struct Episode {
    const char* script;
    int episode;
};
const Episode kEpisodes[] = {{"Ep1MainScript", 0}, {"Ep2MainScript", 1}};

// Both rooms open within one test, so the second pass also shows that the persistent player and
// its character let go of the first room and are wired to the new one.
TEST_F(EpisodeStart, FirstFrameWiresThePlayerCameraCursorAndButtonIntoTheRoom) {
    for (const Episode& ep : kEpisodes) {
        SCOPED_TRACE(ep.script);
        EpisodeMainScript* main = Open(ep.script, ep.episode);
        ASSERT_NE(main, nullptr);
        MovePlayer* character = Character();
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->gameObject()->parent(), player->gameObject());
        EXPECT_EQ(main->mainPlayer.Get(), player);
        EXPECT_EQ(player->NowMainScript.Get(), main);
        EXPECT_EQ(character->MainScript.Get(), main);
        EXPECT_EQ(character->transform().position(), (engine::Vector3{kSpawn.x, kSpawn.y, 0}));
        EXPECT_EQ(At("Rig")->GetComponent<engine::FollowCamera>()->Follow.Get(), character->gameObject());
        EXPECT_EQ(main->CursorObj.Get(), At("Canvas/EventUI/CursorHolder"));
        EXPECT_EQ(main->txtButton.Get(), At("Canvas/ActUI/Action"));
        // This is the opening phrase of the report that a room lacking pieces writes to the log.
        EXPECT_FALSE(env.LogMentions("scene start of")) << "a complete room reports nothing missing";
    }
    // The character travels with the persistent player: one, made once.
    EXPECT_EQ(player->gameObject()->GetComponentsInChildren<MovePlayer>(true).size(), 1u);
}

// Episode 2 has to come first: the object starts hidden, and once episode 1 has shown it, this
// test could no longer tell whether episode 2 leaves it alone.
TEST_F(EpisodeStart, OnlyEpisodeOneShowsThePersistentStartSceneObject) {
    engine::GameObject* stay = StayObject::Instance->gameObject();
    ASSERT_FALSE(stay->activeSelf());
    Open("Ep2MainScript", 1);
    EXPECT_FALSE(stay->activeSelf());
    Open("Ep1MainScript", 0);
    EXPECT_TRUE(stay->activeSelf());
}

// The tutorial belongs to the guest room: upstairs a game not marked done
// (its tutorial file lost) counts it done and shows the room.
TEST_F(EpisodeStart, TutorialFadeUntilTheTutorialIsDoneThenTheBrightFade) {
    const struct {
        bool upstairs, tutorialDone;
        const char* fade;
    } cases[] = {
        {false, false, "Tuto"}, {false, true, "Bright"}, {true, false, "Bright"}, {true, true, "Bright"}};
    for (const Episode& ep : kEpisodes)
        for (const auto& c : cases) {
            // Each row fits one of the two rooms only. Episode 0 takes the two rows with upstairs
            // false and episode 1 the other two, so four rooms are opened in all.
            if (c.upstairs != (ep.episode != 0)) continue;
            SCOPED_TRACE(std::string(ep.script) + (c.tutorialDone ? " tutorial done" : " first game"));
            player->tuToClear = c.tutorialDone;
            Open(ep.script, ep.episode);
            EXPECT_EQ(FadeState(), c.fade);
            // Says something for the upstairs rows alone: a player who arrived with the tutorial
            // not done must now have it marked done. Downstairs the second half is already true.
            EXPECT_TRUE(player->tuToClear || !c.upstairs);
        }
}

TEST_F(EpisodeStart, BackFromEpisodeTwoStandsAtTheDoorOnceThenAtTheSpawnPoint) {
    // A first room is opened just to have the character made, so that its flag can be set before
    // the starts under test.
    Open("Ep1MainScript", 0);
    MovePlayer* character = Character();
    ASSERT_NE(character, nullptr);

    const struct {
        const char* script;
        int episode;
        bool fromEp2;
        engine::Vector2 expected;
        bool flagAfter;
    } starts[] = {
        {"Ep1MainScript", 0, true, kBack, false},
        {"Ep1MainScript", 0, false, kSpawn, false},  // the flag was used up
        {"Ep2MainScript", 1, true, kSpawn, true},    // episode 2 neither reads nor clears it
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(std::string(s.script) + (s.fromEp2 ? " from episode 2" : ""));
        // The flag is set but never cleared here. The second row therefore depends on the first
        // having used it up, and the rows cannot be reordered.
        if (s.fromEp2) character->isFromEp2 = true;
        Open(s.script, s.episode);
        ASSERT_EQ(Character(), character);
        EXPECT_EQ(character->transform().position(), (engine::Vector3{s.expected.x, s.expected.y, 0}));
        EXPECT_EQ(character->isFromEp2, s.flagAfter);
    }
}

TEST_F(EpisodeStart, CursorShownForThePanelAndPutAwayCentredAfterIt) {
    EpisodeMainScript* main = Open("Ep1MainScript", 0);
    ASSERT_NE(main, nullptr);
    engine::GameObject* holder = At("Canvas/EventUI/CursorHolder");
    auto* cursor = At("Canvas/EventUI/CursorHolder/Cursor")->GetComponent<CursorMove>();
    auto* stick = At("Canvas/Stick")->GetComponent<JoyStick>();
    engine::GameObject* tapPanel = At("Canvas/ActUI/TouchPanel");

    main->EnableCursor();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(cursor->CanMove);
    EXPECT_TRUE(stick->isForCursor);
    EXPECT_FALSE(tapPanel->activeSelf()) << "the open stick hides the tap-to-move panel";

    // Moved off centre first, otherwise the check for a centred cursor at the end would pass even
    // if nothing reset it.
    cursor->transform().localPosition = {2, -1, 0};
    main->DisableCursor();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(cursor->CanMove);
    EXPECT_FALSE(stick->isForCursor);
    EXPECT_TRUE(tapPanel->activeSelf());
    EXPECT_EQ(cursor->transform().localPosition, (engine::Vector3{0, 0, 0}));

    // The panel's own buttons reach the same operations by name.
    EXPECT_TRUE(main->CallMethod("EnableCursor"));
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(main->CallMethod("DisableCursor"));
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(EpisodeStart, ObjectsHaveTheirSavedProgressBeforeTheFadeStarts) {
    // Record 0 of episode 1 gets the value 3 before the room opens; the probe, as first object,
    // must be handed exactly that.
    player->SaveEvent(0, EPISODE::EPISODE_1, 3);
    player->tuToClear = true;
    Open("Ep1MainScript", 0);
    ASSERT_EQ(StartOrderProbe::notes.size(), 1u);
    // The empty state shows that the animator had not begun when the progress arrived. By the end
    // of the same frame it is in "Bright", so the order within the frame is what is tested.
    EXPECT_EQ(StartOrderProbe::notes[0], "progress 3, fade ''");
    EXPECT_EQ(FadeState(), "Bright");
}

TEST_F(EpisodeStart, ARoomWithoutItsPiecesStillStartsAndSaysOnceWhatItLacks) {
    // Only the main script exists, with no fields set, so the spawn point is left at its default
    // and the character stands at the origin.
    Open("Ep2MainScript", 1, {Obj("Main", {{{"type", "Ep2MainScript"}}})});
    ASSERT_NE(Character(), nullptr) << "the steps that can run still do";
    EXPECT_EQ(Character()->transform().position(), (engine::Vector3{0, 0, 0}));
    size_t reports = 0;
    for (const std::string& line : env.log)
        if (line.find("scene start of Main") != std::string::npos) {
            // All the missing pieces must be named in one line; a separate line per piece would
            // raise the count and fail the check below.
            ++reports;
            for (const char* piece :
                 {"event UI", "action UI", "follow camera", "event manager", "fade", "options menu"})
                EXPECT_NE(line.find(piece), std::string::npos) << piece << " in: " << line;
        }
    EXPECT_EQ(reports, 1u);
    env.Frames(3);  // and the room keeps running
}

// Scene 3 of the flow fixture's build list is a marker scene standing for episode 2.
class EpisodeHandOver : public EpisodeStart {
protected:
    // Swaps in the framework fixture's assets, a sibling of the flow fixtures folder, for their
    // build list.
    EpisodeHandOver()
        : EpisodeStart(std::filesystem::path(DR_FIXTURES).parent_path() / "framework" / "assets") {}
};

TEST_F(EpisodeHandOver, APlayerWhoReachedEpisodeTwoSeesEpisodeOneForATenthOfASecond) {
    const struct {
        const char* script;
        int place;
        bool handsOver;
    } cases[] = {
        {"Ep1MainScript", 2, true},
        {"Ep1MainScript", 0, false},
        {"Ep1MainScript", 1, false},
        {"Ep2MainScript", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " place " + std::to_string(c.place));
        player->mk_placeData = c.place;
        // The room is bare on purpose, as the hand-over depends only on the script and the
        // player's place. The episode argument has no effect because objects are passed.
        Open(c.script, 0, {Obj("Main", {{{"type", c.script}}})});
        // Open has already run one frame, so these four make five. At 60 frames a second, a tenth
        // of a second is six frames: five fall short of it and eight are past it.
        env.Frames(4);  // 5 frames: 0.083 s
        EXPECT_NE(At("Main"), nullptr);
        env.Frames(3);  // 8 frames: 0.133 s
        EXPECT_EQ(At("MarkerEpisode2") != nullptr, c.handsOver);
        // A hand-over replaces the scene, so Main must be gone exactly when the marker is there.
        // Place 2 moves nobody who is already in episode 2.
        EXPECT_EQ(At("Main") == nullptr, c.handsOver);
    }
}

TEST_F(EpisodeStart, TheItemsThePlayerCarriesShowInEachRoomsItemBar) {
    ItemManager* items = player->ItemMgr.Get();
    ASSERT_NE(items, nullptr);
    // Both items are gained before any room, and so any item bar, exists; each bar must be filled
    // from what the player owns when its room starts.
    items->GainItem(ItemType::KEY);
    items->GainItem(ItemType::SCISSORS);
    for (const Episode& ep : kEpisodes) {
        SCOPED_TRACE(ep.script);
        Open(ep.script, ep.episode);
        auto* bar = At("Canvas/Items")->GetComponent<ItemUI>();
        EXPECT_EQ(items->g_kItemUI.Get(), bar);
        EXPECT_EQ(bar->itemKeys, (std::vector<int>{8, 14})) << "owned items in type order";
    }
    // Gaining and using in the room reach the bar too.
    auto* bar = At("Canvas/Items")->GetComponent<ItemUI>();
    items->GainItem(ItemType::MATCH);
    items->UseItem(static_cast<int>(ItemType::SCISSORS));
    // Starting from 8, 14: the new item goes to the end as 10, though smaller than 14, and using
    // the scissors turns their 8 into 0 without closing the gap. Type order holds for the filling
    // at room start, not for later changes.
    EXPECT_EQ(bar->itemKeys, (std::vector<int>{0, 14, 10}));
}

TEST_F(EpisodeStart, ARoomWithMoreObjectsThanItsEpisodesRecordsLeavesTheRestWithoutProgress) {
    // Episode 1 keeps two records here; its third object would take episode 2's first.
    player->SaveEvent(0, EPISODE::EPISODE_2, 9);
    std::vector<json> room = EpisodeScene("Ep1MainScript", 0);
    // Element 2 is the events object. With the probe already there, these become its second and
    // third objects.
    for (const char* name : {"Second", "Third"})
        room[2]["children"].push_back(Obj(name, {{{"type", "StartOrderProbe"}}}));
    Open("Ep1MainScript", 0, room);
    EXPECT_EQ(StartOrderProbe::notes.size(), 2u) << "only the first two get a record";
    auto* third = At("Events/Third")->GetComponent<NearEvent>();
    EXPECT_EQ(third->MyKey, -1);
    EXPECT_TRUE(env.LogMentions("Events/Third is object 3 but EPISODE_1 keeps 2 object records"));
    // A key of -1 means no record, so this save must change nothing. Episode 2's first record, set
    // to 9 at the top, is the one an overrun would have hit: index 2 lies just past episode 1's
    // records 0 and 1.
    player->SaveEvent(third->MyKey, EPISODE::EPISODE_1, 4);
    EXPECT_EQ(player->FindEvent(EPISODE::EPISODE_2, 0)->openNum, 9u);
}

}  // namespace
