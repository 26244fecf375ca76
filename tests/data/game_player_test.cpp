/*
 * Checks the player's progress data and the options through real start-ups: a test plants save
 * files if it needs them, starts the player object, then looks at the managers, the log or the
 * files written back. Event records of both episodes share one list, and several tests guard the
 * border between them. The option and place tests feed in stored values that are short, damaged or
 * out of range and expect both a usable value and a log line naming the problem.
 */
#include <gtest/gtest.h>

#include "data/COptionMgr.h"
#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"
#include "framework/PublicMainScript.h"
#include "movement/MovePlayer.h"
#include "text/TextMgr.h"

namespace {

using GF = GameFramework;

// Runs one frame so that the start-up callbacks have taken place. Saves are read during start-up,
// so a test has to write them before calling this. The environment's engine owns the returned
// player.
GamePlayer* Started(GameTestEnv& env, int ep1, int ep2) {
    env.Build({PlayerObject(ep1, ep2)});
    env.Frames(1);
    return env.engine->Find("Player")->GetComponent<GamePlayer>();
}

// An episode and key, with the place in the shared list where their record must be.
struct Position {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const Position& c, std::ostream* os) {
        *os << "episode " << static_cast<int>(c.ep) << " key " << c.key;
    }
    EPISODE ep;
    int key;
    int index;
};

class EventPositions : public testing::TestWithParam<Position> {};

// The list holds episode 1's 14 records first and episode 2's 12 after them, 26 in all. An episode
// 2 key is therefore moved up by 14: key 3 is at 17.
TEST_P(EventPositions, WithCounts14And12) {
    GameTestEnv env;
    GamePlayer* p = Started(env, 14, 12);
    ASSERT_EQ(p->eventDatas.size(), 26u);
    const auto& c = GetParam();
    EXPECT_EQ(p->IndexOfEvent(c.ep, c.key), c.index);
    E_Data* e = p->FindEvent(c.ep, c.key);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, &p->eventDatas[static_cast<size_t>(c.index)]);
}

// The first and last keys of each episode are here to catch a border that is off by one. NONE and
// EPISODE_MAX are looked up as episode 2, so EPISODE_MAX with key 11 lands on 14 + 11 = 25, the
// last record.
INSTANTIATE_TEST_SUITE_P(GamePlayer, EventPositions,
                         testing::Values(Position{EPISODE::EPISODE_1, 0, 0},
                                         Position{EPISODE::EPISODE_1, 3, 3},
                                         Position{EPISODE::EPISODE_1, 13, 13},
                                         Position{EPISODE::EPISODE_2, 0, 14},
                                         Position{EPISODE::EPISODE_2, 3, 17}, Position{EPISODE::NONE, 3, 17},
                                         Position{EPISODE::EPISODE_MAX, 11, 25}));

TEST(GamePlayer, FreshEventRecordsCarryEpisodeAndKey) {
    GameTestEnv env;
    GamePlayer* p = Started(env, 14, 12);
    // A record's own key counts within its episode: the one at 17 carries key 3, not 17. Its open
    // number starts at 0.
    EXPECT_EQ(p->eventDatas[3], (E_Data{EPISODE::EPISODE_1, 3, 0}));
    EXPECT_EQ(p->eventDatas[17], (E_Data{EPISODE::EPISODE_2, 3, 0}));
}

TEST(GamePlayer, SaveEventChangesOnlyThatRecord) {
    GameTestEnv env;
    GamePlayer* p = Started(env, 14, 12);
    p->SaveEvent(5, EPISODE::EPISODE_1, 2);
    p->SaveEvent(5, EPISODE::EPISODE_1, 3);  // storing overwrites
    EXPECT_EQ(p->FindEvent(EPISODE::EPISODE_1, 5)->openNum, 3u);
    // Key 5 of episode 1 is also index 5, the one record left out of the check.
    for (size_t i = 0; i < p->eventDatas.size(); ++i) {
        if (i != 5) {
            EXPECT_EQ(p->eventDatas[i].openNum, 0u) << i;
        }
    }
}

TEST(GamePlayer, KeysOutsideTheListAreRefused) {
    GameTestEnv env;
    GamePlayer* p = Started(env, 2, 1);
    EXPECT_EQ(p->FindEvent(EPISODE::EPISODE_2, 1), nullptr);
    EXPECT_EQ(p->FindEvent(EPISODE::EPISODE_1, -1), nullptr);
    // Episode 1 has two records: its key 2 would be episode 2's record 0.
    EXPECT_EQ(p->FindEvent(EPISODE::EPISODE_1, 2), nullptr);
    // With counts 2 and 1 the list has three records, so index 2 exists but belongs to episode 2.
    // A check against the list's size alone would let this write through.
    p->SaveEvent(2, EPISODE::EPISODE_1, 5);
    EXPECT_EQ(p->eventDatas[2].openNum, 0u);
    // A refused save changes nothing and is reported in the log with its key.
    p->SaveEvent(7, EPISODE::EPISODE_2, 1);
    EXPECT_TRUE(env.LogMentions("no event record", "key 7"));
}

TEST(GamePlayer, StartUpSetsTheDataManagersPlayerAndDefaults) {
    GameTestEnv env;
    GamePlayer* p = Started(env, 1, 1);
    EXPECT_EQ(GF::g_kDataMgr().mk_Player.Get(), p);
    EXPECT_TRUE(GF::g_kOptionMgr().IsInitialized());
    EXPECT_FALSE(GF::g_kDataMgr().IsInitialized());  // no "SaveData.json" yet
    // The item and diary lists have their full size even though the new data folder holds no save.
    EXPECT_EQ(p->ItemMgr->MyItems.size(), 15u);
    EXPECT_EQ(p->MyDiarys.size(), 56u);
}

TEST(GamePlayer, CharacterIsCreatedOnceAndReboundToEachMainScript) {
    GameTestEnv env;
    GamePlayer* p = Started(env, 1, 1);
    auto* ep1 = env.engine->CreateObject("Ep1")->AddComponent<PublicMainScript>();
    // Initialize binds the character to whatever NowMainScript is at that moment, so it has to be
    // set first.
    p->NowMainScript = ep1;
    p->Initialize();
    ASSERT_TRUE(p->InPlayer);
    MovePlayer* first = p->InPlayer.As<MovePlayer>().Get();
    EXPECT_EQ(first->gameObject()->parent(), p->gameObject());
    EXPECT_EQ(first->MainScript.Get(), ep1);

    auto* ep2 = env.engine->CreateObject("Ep2")->AddComponent<PublicMainScript>();
    p->NowMainScript = ep2;
    p->Initialize();
    // The second call keeps the character and only points it at the new main script; the child
    // count shows that no second copy was added.
    EXPECT_EQ(p->InPlayer.Get(), first);
    EXPECT_EQ(p->gameObject()->childCount(), 1u);
    EXPECT_EQ(first->MainScript.Get(), ep2);
}

// The character is found on the template by what the player progress needs
// of it; a template without one is said, and nothing is bound.
TEST(GamePlayer, ACharacterTemplateWithoutTheCharacterIsReported) {
    // The process id keeps test programs running side by side from deleting each other's folder.
    auto assets = std::filesystem::path(testing::TempDir()) / ("no_character_" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets / "resources/Prefabs/Player");
    engine::Files::WriteAllText(assets / "resources/Prefabs/Player/MovePlayer.json",
                                R"({"name": "MovePlayer", "components": [{"type": "SpriteRenderer"}]})");
    {
        // The inner block ends the environment, and with it the engine, before the assets folder
        // it reads is removed.
        GameTestEnv env(assets);
        GamePlayer* p = Started(env, 1, 1);
        p->NowMainScript = env.engine->CreateObject("Ep1")->AddComponent<PublicMainScript>();
        p->Initialize();
        EXPECT_FALSE(p->InPlayer);
        EXPECT_TRUE(env.LogMentions("Prefabs/Player/MovePlayer", "has no MovePlayer"));
    }
    std::filesystem::remove_all(assets);
}

TEST(GamePlayer, EndTutoMarksTheTutorialDone) {
    GameTestEnv env;
    GamePlayer* p = Started(env, 1, 1);
    // PlayTuto leaves the flag false; only EndTuto sets it.
    p->PlayTuto();
    EXPECT_FALSE(p->tuToClear);
    p->EndTuto();
    EXPECT_TRUE(p->tuToClear);
}

TEST(Options, DefaultsAndSetData) {
    COptionMgr options;
    EXPECT_TRUE(options.Initialize());
    // A second Initialize reports false because the manager is already initialized.
    EXPECT_FALSE(options.Initialize());
    options.MakeNew();
    std::vector<M_Data> defaults = {
        {MenuType::BGM, 0.5f}, {MenuType::EFFECT, 0.5f}, {MenuType::LANGUAGE, 0}, {MenuType::MOVE, 0.5f}};
    EXPECT_EQ(options.MyOptions, defaults);
    options.SetData(MenuType::EFFECT, 0.25f);
    // The list is ordered by menu type, so EFFECT is at index 1.
    defaults[1].Value = 0.25f;
    EXPECT_EQ(options.MyOptions, defaults);
    options.SetData(MenuType::MAX, 1.f);  // no such slot
    EXPECT_EQ(options.MyOptions, defaults);
    // Starting over replaces the list: there are four options again, not eight.
    options.MakeNew();
    EXPECT_EQ(options.MyOptions.size(), 4u);
    EXPECT_TRUE(options.Release());
    EXPECT_FALSE(options.IsInitialized());
}

TEST(Options, SpanishSurvivesARestart) {
    GameTestEnv env;
    env.Build({PlayerObject(), {{"name", "Text"}, {"components", {{{"type", "TextMgr"}}}}}});
    env.Frames(1);
    TextMgr::Instance->ChangeLanguage(static_cast<int>(LanguageType::SPAIN));
    env.engine->Shutdown();
    // Options are stored as numbers under their slot: 2 is the language and SPAIN is 4.
    EXPECT_NE(env.Plain(GF::SAVE_MENU_NAME).find(R"({"MyKey":2,"Value":4})"), std::string::npos);

    GF::ReleaseManagers();
    // The same data folder with released managers, so the language can only come from the file.
    env.engine = std::make_unique<engine::Engine>(engine::EngineConfig{DR_SOURCE_ASSETS, env.dir});
    env.Build({PlayerObject(), {{"name", "Text"}, {"components", {{{"type", "TextMgr"}}}}}});
    env.Frames(1);
    EXPECT_EQ(GF::g_kOptionMgr().MyOptions[2].Value, 4.f);
    EXPECT_EQ(TextMgr::Instance->MyType, LanguageType::SPAIN) << "the start scene speaks the stored language";
    // Entering the game must not put the language back to its default.
    GF::g_kOptionMgr().EnterGame();
    EXPECT_EQ(TextMgr::Instance->MyType, LanguageType::SPAIN);
}

TEST(Options, AShortStoredListGetsTheMissingDefaults) {
    GameTestEnv env;
    env.WritePlain(GF::SAVE_MENU_NAME, R"({"Items":[{"MyKey":0,"Value":0.1},{"MyKey":1,"Value":0.2}]})");
    Started(env, 1, 1);
    // The two stored values stay, and slots 2 and 3 are filled with their defaults, 0 and 0.5.
    std::vector<M_Data> expected = {
        {MenuType::BGM, 0.1f}, {MenuType::EFFECT, 0.2f}, {MenuType::LANGUAGE, 0}, {MenuType::MOVE, 0.5f}};
    EXPECT_EQ(GF::g_kOptionMgr().MyOptions, expected);
    EXPECT_TRUE(env.LogMentions("MenuData.json holds 2 options"));
}

TEST(Options, StoredValuesTheGameCannotUseAreMendedAndSaid) {
    struct Case {
        const char* stored;  // the four records
        std::vector<M_Data> taken;
        const char* said;
    };
    // The volumes are brought into 0 to 1, so 3e38 becomes 1 and -2 becomes 0, while the move
    // value 7 is left alone. A wrong key is replaced by the record's position, so 99 in the first
    // record is read as 0 and its value is kept. A language must be a whole number of a known
    // language: 2.5 and 5 both fall back to 0.
    const Case cases[] = {
        {R"({"MyKey":0,"Value":3e38},{"MyKey":1,"Value":-2},{"MyKey":2,"Value":1},{"MyKey":3,"Value":7})",
         {{MenuType::BGM, 1}, {MenuType::EFFECT, 0}, {MenuType::LANGUAGE, 1}, {MenuType::MOVE, 7}},
         "option 0 value"},
        {R"({"MyKey":99,"Value":0.5},{"MyKey":-5,"Value":0.5},{"MyKey":2,"Value":2},{"MyKey":3,"Value":0.5})",
         {{MenuType::BGM, 0.5f}, {MenuType::EFFECT, 0.5f}, {MenuType::LANGUAGE, 2}, {MenuType::MOVE, 0.5f}},
         "option 0 has the key 99; taken as 0"},
        {R"({"MyKey":0,"Value":0.5},{"MyKey":1,"Value":0.5},{"MyKey":2,"Value":2.5},{"MyKey":3,"Value":0.5})",
         {{MenuType::BGM, 0.5f}, {MenuType::EFFECT, 0.5f}, {MenuType::LANGUAGE, 0}, {MenuType::MOVE, 0.5f}},
         "is no language"},
        {R"({"MyKey":0,"Value":0.5},{"MyKey":1,"Value":0.5},{"MyKey":2,"Value":5},{"MyKey":3,"Value":0.5})",
         {{MenuType::BGM, 0.5f}, {MenuType::EFFECT, 0.5f}, {MenuType::LANGUAGE, 0}, {MenuType::MOVE, 0.5f}},
         "is no language"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new environment for each case, since the options are read once at start-up and would
        // otherwise carry over.
        GameTestEnv env;
        env.WritePlain(GF::SAVE_MENU_NAME, std::string(R"({"Items":[)") + c.stored + "]}");
        Started(env, 1, 1);
        EXPECT_EQ(GF::g_kOptionMgr().MyOptions, c.taken);
        EXPECT_TRUE(env.LogMentions("MenuData.json: ", c.said));
    }
}

TEST(SavedPlace, APlaceTheGameNeverWritesIsNoPlace) {
    GameTestEnv env;
    // The number fits a 32-bit integer, so it is refused for its value and not for failing to
    // parse.
    env.WritePlain(GF::SAVE_PLACE_NAME, "2147483647");
    Started(env, 1, 1);
    EXPECT_EQ(GF::g_kDataMgr().Now_P_Data, 0);
    EXPECT_TRUE(env.LogMentions("the place 2147483647 is not 0, 1 or 2"));
}

// The tutorial belongs to the guest room, and a saved place is only written
// after its walk: a tutorial file that is lost beside a saved place means the
// tutorial is done. A stored answer stands as it is.
TEST(SavedPlace, ALostTutorialFileBesideASavedPlaceMeansTheTutorialIsDone) {
    struct Case {
        const char* name;
        const char* tuto;   // nullptr: no file; "!": a damaged one
        const char* place;  // nullptr: no file
        bool done;
    };
    // Places 1 and 2 prove that the tutorial was passed, while place 0 or no place file proves
    // nothing. The last case has a readable answer, so it stays not done even with place 2.
    const Case cases[] = {
        {"missing, upstairs", nullptr, "2", true},
        {"damaged, upstairs", "!", "2", true},
        {"missing, back downstairs", nullptr, "1", true},
        {"missing, no place", nullptr, nullptr, false},
        {"missing, place 0", nullptr, "0", false},
        {"stored not done, upstairs", R"({"Items":[{"MyKey":1,"isClear":false}]})", "2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTestEnv env;
        std::filesystem::create_directories(env.SaveDir());
        // The null check has to come first, as a string cannot be made from a null pointer. The
        // marker case writes text that is not enciphered, so reading it fails.
        if (c.tuto && std::string(c.tuto) == "!")
            env.WriteRaw(GF::SAVE_TUTO_NAME, "not a save");
        else if (c.tuto)
            env.WritePlain(GF::SAVE_TUTO_NAME, c.tuto);
        if (c.place) env.WritePlain(GF::SAVE_PLACE_NAME, c.place);
        GamePlayer* player = Started(env, 1, 1);
        EXPECT_EQ(player->tuToClear, c.done);
        // The log line must appear just when the place decided the matter, and not when the stored
        // answer was used.
        EXPECT_EQ(env.LogMentions("the tutorial counts as done"), c.done);
    }
}

TEST(EventCounts, ACountNoRoomCanHaveIsRefusedNamingTheField) {
    GameTestEnv env;
    env.Build({PlayerObject(10000000, -3, 0)});
    env.Frames(1);
    auto* player = env.engine->Find("Player")->GetComponent<GamePlayer>();
    // The too large count is cut to the maximum and the negative one becomes 0, so the whole list
    // is exactly the maximum long.
    EXPECT_EQ(player->eventDatas.size(), static_cast<size_t>(GamePlayer::kMaxEventCount));
    EXPECT_TRUE(env.LogMentions("GamePlayer._ep1EventCount 10000000 is not a count from 0 to 4096"));
    EXPECT_TRUE(env.LogMentions("GamePlayer._ep2EventCount -3 is not a count"));
}

TEST(Options, TheMoveSlotTravelsUnchanged) {
    GameTestEnv env;
    // The move value differs from its default of 0.5, so a slot that was reset would show. 0.125
    // is exact in binary, which lets the file be compared as text after Shutdown has written it.
    env.WritePlain(
        GF::SAVE_MENU_NAME,
        R"({"Items":[{"MyKey":0,"Value":0.5},{"MyKey":1,"Value":0.5},{"MyKey":2,"Value":0},{"MyKey":3,"Value":0.125}]})");
    Started(env, 1, 1);
    env.engine->Shutdown();
    EXPECT_EQ(
        env.Plain(GF::SAVE_MENU_NAME),
        R"({"Items":[{"MyKey":0,"Value":0.5},{"MyKey":1,"Value":0.5},{"MyKey":2,"Value":0},{"MyKey":3,"Value":0.125}]})");
}

}  // namespace
