/*
 * Starts and quits the game against the data folder of a GameTestEnv and checks both directions of
 * saving: what the six files hold after a quit, and what a start makes of files put there
 * beforehand. A loading test writes its files first, then calls StartPlayer, whose one frame lets
 * the player take them over, and then looks at the player, the option manager or the log. A saving
 * test has to call Shutdown before it reads files, as that is when they are written. A few tests
 * skip the player and call the data manager or the path helpers directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/COptionMgr.h"
#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"

namespace {

namespace fs = std::filesystem;
using GF = GameFramework;

// Joins record(0) to record(n - 1) with commas and puts none before the first, so n = 3 gives
// "r0,r1,r2" and n = 0 an empty string. The caller adds the brackets around the list.
std::string Repeat(int n, const std::function<std::string(int)>& record) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + record(i);
    return s;
}

const std::vector<std::string> kSix = {GF::SAVE_JSON_NAME, GF::SAVE_DIARY_NAME, GF::SAVE_EVENT_NAME,
                                       GF::SAVE_TUTO_NAME, GF::SAVE_MENU_NAME,  GF::SAVE_PLACE_NAME};

// Files to be loaded must be written before this call, because the frame run here is the start
// that reads them. The defaults give three event records, two for episode 1 and one for episode 2;
// `place` is the scene's own value, kept unless a stored place replaces it. The pointer returned
// belongs to the current engine and must not be used once that engine is replaced.
GamePlayer* StartPlayer(GameTestEnv& env, int ep1 = 2, int ep2 = 1, int place = 0) {
    env.Build({PlayerObject(ep1, ep2, place)});
    env.Frames(1);
    return env.engine->Find("Player")->GetComponent<GamePlayer>();
}

TEST(SaveFiles, FreshGameWritesTheSixFilesExactly) {
    GameTestEnv env;
    StartPlayer(env);
    env.engine->Shutdown();

    EXPECT_EQ(env.Plain(GF::SAVE_JSON_NAME), "{\"Items\":[" + Repeat(15, [](int i) {
                                                 return "{\"MyType\":" + std::to_string(i) +
                                                        ",\"isGain\":false}";
                                             }) + "]}");
    EXPECT_EQ(env.Plain(GF::SAVE_DIARY_NAME), "{\"Items\":[" + Repeat(56, [](int i) {
                                                  return "{\"MyType\":" + std::to_string(i) +
                                                         ",\"isOpen\":false}";
                                              }) + "]}");
    // Episode 1's records come first, then episode 2's, and the keys start again at 0 for each
    // episode. Loading relies on this order, since a record is known by its position.
    EXPECT_EQ(
        env.Plain(GF::SAVE_EVENT_NAME),
        R"({"Items":[{"MyEp":0,"MyKey":0,"openNum":0},{"MyEp":0,"MyKey":1,"openNum":0},{"MyEp":1,"MyKey":0,"openNum":0}]})");
    EXPECT_EQ(env.Plain(GF::SAVE_TUTO_NAME), R"({"Items":[{"MyKey":1,"isClear":false}]})");
    EXPECT_EQ(
        env.Plain(GF::SAVE_MENU_NAME),
        R"({"Items":[{"MyKey":0,"Value":0.5},{"MyKey":1,"Value":0.5},{"MyKey":2,"Value":0},{"MyKey":3,"Value":0.5}]})");
    // The place is stored as a bare number, not as an "Items" list like the other five.
    EXPECT_EQ(env.Plain(GF::SAVE_PLACE_NAME), "0");

    for (const auto& name : kSix) {
        std::string raw = env.Raw(name);
        EXPECT_EQ(raw.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos)
            << name;
        EXPECT_EQ(raw.size() % 4, 0u) << name;
    }
    // The sizes show the padding of the enciphered text: 39 characters of JSON become 48 bytes,
    // which Base64 writes as 64 characters, and the single "0" becomes 16 bytes, written as 24.
    EXPECT_EQ(env.Raw(GF::SAVE_TUTO_NAME).size(), 64u);
    EXPECT_EQ(env.Raw(GF::SAVE_PLACE_NAME).size(), 24u);
    EXPECT_EQ(env.Count("종료"), 1u);
    EXPECT_EQ(env.Count("저장"), 5u);
    // Nothing but the six files: no temporaries left from the replacing writes.
    EXPECT_EQ(std::distance(fs::directory_iterator(env.SaveDir()), fs::directory_iterator()), 6);
}

TEST(SaveFiles, ProgressSurvivesQuitAndRestart) {
    GameTestEnv env;
    GamePlayer* p = StartPlayer(env, 14, 12);
    p->ItemMgr->MyItems[static_cast<size_t>(ItemType::SHOVEL)] = true;
    p->MyDiarys[static_cast<size_t>(DiaryType::Ep2_Violin)] = true;
    // SaveEvent takes the key before the episode, while FindEvent below takes the episode before
    // the key. Key 3 of episode 2 lies at position 14 + 3 = 17 of the list, so this also covers
    // records behind the first episode's.
    p->SaveEvent(5, EPISODE::EPISODE_1, 2);
    p->SaveEvent(3, EPISODE::EPISODE_2, 9);
    p->tuToClear = true;
    p->mk_placeData = 2;
    GF::g_kOptionMgr().SetData(MenuType::MOVE, 0.75f);
    env.engine->Shutdown();

    // A new process: fresh managers and engine, same data folder.
    auto dir = env.dir;
    // The managers must go before the second start: values still in memory could otherwise pass
    // for values read from the files.
    GF::ReleaseManagers();
    // The new engine is built before the assignment destroys the old one. From here on p is stale
    // and only q may be used.
    env.engine = std::make_unique<engine::Engine>(engine::EngineConfig{DR_SOURCE_ASSETS, dir});
    GamePlayer* q = StartPlayer(env, 14, 12);
    EXPECT_TRUE(q->ItemMgr->MyItems[static_cast<size_t>(ItemType::SHOVEL)]);
    // Exactly one gained item shows that the load marked nothing besides the shovel.
    EXPECT_EQ(std::count(q->ItemMgr->MyItems.begin(), q->ItemMgr->MyItems.end(), true), 1);
    EXPECT_TRUE(q->MyDiarys[static_cast<size_t>(DiaryType::Ep2_Violin)]);
    EXPECT_EQ(q->FindEvent(EPISODE::EPISODE_1, 5)->openNum, 2u);
    EXPECT_EQ(q->FindEvent(EPISODE::EPISODE_2, 3)->openNum, 9u);
    EXPECT_TRUE(q->tuToClear);
    EXPECT_EQ(q->mk_placeData, 2);
    EXPECT_EQ(GF::g_kOptionMgr().MyOptions[3].Value, 0.75f);
    EXPECT_TRUE(GF::g_kDataMgr().IsInitialized());
}

TEST(SaveFiles, RestoredItemsFollowPositionNotMyType) {
    GameTestEnv env;
    // The one gained record is at position 9 and says MyType 14 - 9 = 5. A load that went by
    // MyType would mark item 5 instead of CRAW, which is item 9.
    std::string items = "{\"Items\":[" +
                        Repeat(15,
                               [](int i) {
                                   // MyType values run backwards: only the position counts.
                                   return "{\"MyType\":" + std::to_string(14 - i) +
                                          ",\"isGain\":" + (i == 9 ? "true" : "false") + "}";
                               }) +
                        "]}";
    env.WritePlain(GF::SAVE_JSON_NAME, items);
    GamePlayer* p = StartPlayer(env);
    for (size_t i = 0; i < 15; ++i)
        EXPECT_EQ(p->ItemMgr->MyItems[i], i == static_cast<size_t>(ItemType::CRAW)) << i;
}

TEST(SaveFiles, RestoredObjectRecordsTakeTheirKeyFromTheirPlace) {
    GameTestEnv env;
    // Record 1's key and record 2's episode are damaged; record 0 is sound.
    env.WritePlain(GF::SAVE_EVENT_NAME,
                   R"({"Items":[{"MyEp":0,"MyKey":0,"openNum":4},{"MyEp":0,"MyKey":4000000000,"openNum":5},)"
                   R"({"MyEp":0,"MyKey":0,"openNum":6}]})");
    GamePlayer* p = StartPlayer(env, 2, 1);
    // ASSERT rather than EXPECT, so that a shorter list ends the test here instead of being
    // indexed past its end.
    ASSERT_EQ(p->eventDatas.size(), 3u);
    EXPECT_EQ(p->eventDatas[0], (E_Data{EPISODE::EPISODE_1, 0, 4}));
    EXPECT_EQ(p->eventDatas[1], (E_Data{EPISODE::EPISODE_1, 1, 5}));
    EXPECT_EQ(p->eventDatas[2], (E_Data{EPISODE::EPISODE_2, 0, 6}));
    EXPECT_TRUE(env.LogMentions("EventData.json: record 1 says episode EPISODE_1 key 4000000000"));
    EXPECT_TRUE(env.LogMentions("EventData.json: record 2 says episode EPISODE_1 key 0"));
    EXPECT_FALSE(env.LogMentions("record 0 says"));
    // The object at place 1 saves into its own record.
    p->SaveEvent(1, EPISODE::EPISODE_1, 7);
    EXPECT_EQ(p->eventDatas[1].openNum, 7u);
}

TEST(SaveFiles, LongerStoredListsApplyWhatFitsAndSaySo) {
    GameTestEnv env;
    // 20 stored items against 15 in the game leave 20 - 15 = 5 to ignore; the event list below has
    // 4 against 3, which leaves 1.
    env.WritePlain(GF::SAVE_JSON_NAME, "{\"Items\":[" + Repeat(20, [](int i) {
                                           return "{\"MyType\":" + std::to_string(i) + ",\"isGain\":true}";
                                       }) + "]}");
    env.WritePlain(GF::SAVE_EVENT_NAME,
                   R"({"Items":[{"MyEp":0,"MyKey":0,"openNum":4},{"MyEp":0,"MyKey":1,"openNum":5},)"
                   R"({"MyEp":1,"MyKey":0,"openNum":6},{"MyEp":1,"MyKey":1,"openNum":7}]})");
    GamePlayer* p = StartPlayer(env, 2, 1);
    EXPECT_EQ(p->ItemMgr->MyItems.size(), 15u);
    EXPECT_EQ(std::count(p->ItemMgr->MyItems.begin(), p->ItemMgr->MyItems.end(), true), 15);
    ASSERT_EQ(p->eventDatas.size(), 3u);
    EXPECT_EQ(p->eventDatas[2].openNum, 6u);
    EXPECT_TRUE(env.LogMentions("SaveData.json holds 20 items", "last 5 are ignored"));
    EXPECT_TRUE(env.LogMentions("EventData.json holds 4", "last 1 are ignored"));
}

TEST(SaveFiles, ShorterStoredListsLeaveTheRestFresh) {
    GameTestEnv env;
    env.WritePlain(GF::SAVE_DIARY_NAME, R"({"Items":[{"MyType":0,"isOpen":true}]})");
    GamePlayer* p = StartPlayer(env);
    ASSERT_EQ(p->MyDiarys.size(), 56u);
    EXPECT_TRUE(p->MyDiarys[0]);
    // Record 0 is the only one stored, so the other 55 diary entries must still be closed.
    EXPECT_EQ(std::count(p->MyDiarys.begin(), p->MyDiarys.end(), true), 1);
}

TEST(SaveFiles, EmptyListsLoadNothing) {
    GameTestEnv env;
    env.WritePlain(GF::SAVE_MENU_NAME, R"({"Items":[]})");
    env.WritePlain(GF::SAVE_TUTO_NAME, R"({"Items":[]})");
    auto& data = GF::g_kDataMgr();
    // A record placed in memory beforehand shows that loading an empty list clears what was there,
    // although the load returns false. A missing file, by contrast, leaves memory as it was.
    data.M_Menu_Data.MyMenus().push_back({MenuType::BGM, 1});
    EXPECT_FALSE(data.LoadMenuData());
    EXPECT_TRUE(data.M_Menu_Data.MyMenus().empty());
    GamePlayer* p = StartPlayer(env);
    EXPECT_FALSE(p->tuToClear);
    ASSERT_EQ(GF::g_kOptionMgr().MyOptions.size(), 4u);
    EXPECT_EQ(GF::g_kOptionMgr().MyOptions[0].Value, 0.5f);
    EXPECT_TRUE(env.Saved(GF::SAVE_MENU_NAME));  // an empty list is no fault: not moved aside
}

TEST(SaveFiles, MissingFilesChangeNothing) {
    GameTestEnv env;
    auto& data = GF::g_kDataMgr();
    data.M_Item_Data.MyItems().push_back({ItemType::KEY, true});
    data.Now_P_Data = 5;
    // The loads are called without a player, so nothing else can refill the values. False here
    // means that the values set above still stand.
    EXPECT_FALSE(data.LoadJsonData());
    EXPECT_FALSE(data.LoadPlaceData());
    EXPECT_EQ(data.M_Item_Data.MyItems().size(), 1u);
    EXPECT_EQ(data.Now_P_Data, 5);
    EXPECT_FALSE(fs::exists(env.SaveDir()));
}

// `plain` is the place text before enciphering, `expected` the player's place after the start.
// save_json_test.cpp has another type of this name; the unnamed namespaces keep the two apart.
struct PlaceCase {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << '"' << c.plain << '"'; }
    const char* plain;
    int expected;
};

class SavedPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(SavedPlace, OnlyPlacesAboveZeroReplaceTheSceneValue) {
    GameTestEnv env;
    env.WritePlain(GF::SAVE_PLACE_NAME, GetParam().plain);
    // The scene value 7 differs from every stored text, so a kept scene value cannot be mistaken
    // for a loaded one.
    GamePlayer* p = StartPlayer(env, 2, 1, /*place=*/7);
    EXPECT_EQ(p->mk_placeData, GetParam().expected);
}

// "0" and "-3" are valid numbers but not above zero; "2.5" is no integer and counts as unreadable.
// All three leave the 7.
INSTANTIATE_TEST_SUITE_P(SaveFiles, SavedPlace,
                         testing::Values(PlaceCase{"2", 2}, PlaceCase{"1", 1}, PlaceCase{"0", 7},
                                         PlaceCase{"-3", 7}, PlaceCase{"2.5", 7}));

TEST(SaveFiles, ReturnHereTouchesNothingReturnPathMakesOnlyTheFolder) {
    GameTestEnv env;
    std::string here = GF::ReturnHere("PlaceData.json");
    EXPECT_EQ(here, (env.dir / "Data" / "PlaceData.json").string());
    EXPECT_FALSE(fs::exists(env.SaveDir()));
    // Same path as ReturnHere, but this call creates the folder as a side effect, so the check
    // that the folder is absent has to come before it.
    EXPECT_EQ(GF::ReturnPath("PlaceData.json"), here);
    EXPECT_TRUE(fs::is_directory(env.SaveDir()));
    // No empty placeholder: a save killed before its rename leaves no file at all.
    EXPECT_FALSE(fs::exists(here));
}

TEST(SaveFiles, NoPlayerNoSaveButNoCrash) {
    GameTestEnv env;
    // No scene was built, so there is no player to take values from; SaveAll must log each file it
    // skips and return.
    GF::g_kDataMgr().SaveAll();
    EXPECT_TRUE(env.LogMentions("SaveData.json was not saved"));
    EXPECT_TRUE(env.LogMentions("PlaceData.json was not saved"));
}

TEST(SaveFiles, WithoutKeySettingsNothingIsReadOrWritten) {
    GameTestEnv env(fs::path(DR_FIXTURES) / "saves" / "no_keys");
    env.WriteRaw(GF::SAVE_PLACE_NAME, "S8HKJWi8ymE5oeOqlqqfGQ==");
    env.Build({PlayerObject()});
    env.Frames(1);
    env.engine->Shutdown();
    EXPECT_TRUE(env.LogMentions("keys.json", "no key text for \"TutoData.json\""));
    // file_size throws for a missing file, so it is asked only once Saved has returned true. An
    // absent file and an empty one both pass.
    EXPECT_FALSE(env.Saved(GF::SAVE_JSON_NAME) && fs::file_size(env.SavePath(GF::SAVE_JSON_NAME)) > 0);
    // A file the game has no key for is not its fault: it stays where it is.
    EXPECT_EQ(env.Raw(GF::SAVE_PLACE_NAME), "S8HKJWi8ymE5oeOqlqqfGQ==");
    EXPECT_FALSE(fs::exists(env.SavePath(GF::SAVE_PLACE_NAME + ".unreadable")));
}

}  // namespace
