#include <gtest/gtest.h>

#include <filesystem>

#include "data/COptionMgr.h"
#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"
#include "data/Preferences.h"
#include "framework/PublicMainScript.h"

namespace {

namespace fs = std::filesystem;
using GF = GameFramework;

// A game finished (or started over) in the sitting it began in has never been
// saved: there is no folder to find, and still the quit must not write it.
TEST(ResetData, WithoutASaveFolderStillKeepsTheQuitFromSaving) {
    GameTestEnv env;
    env.Build({PlayerObject()});
    env.Frames(1);
    GF::ResetData();
    EXPECT_TRUE(GF::g_kDataMgr().isReset);
    EXPECT_EQ(env.Count("찾음"), 0u);
    env.engine->Shutdown();
    EXPECT_EQ(env.Count("종료"), 1u);
    EXPECT_FALSE(fs::exists(env.SaveDir()));
}

// The folder leaves in one rename before anything in it is deleted: a kill
// after that rename leaves the moved folder, which the next start deletes
// before it reads anything, so that it starts a new game.
TEST(ResetData, MovesTheFolderAwayInOneStepAndTheNextStartFinishesTheDeletion) {
    GameTestEnv env;
    env.Build({PlayerObject(2, 1, 0)});
    env.Frames(1);
    auto* player = env.engine->Find("Player")->GetComponent<GamePlayer>();
    player->mk_placeData = 2;
    player->eventDatas[0].openNum = 3;
    GF::g_kDataMgr().SaveAll();
    // What a kill right after the rename leaves: the old game beside, no save folder.
    fs::path removed = env.SaveDir().parent_path() / "Data.removed";
    fs::rename(env.SaveDir(), removed);
    env.Restart();
    env.Build({PlayerObject(2, 1, 0)});
    env.Frames(1);
    player = env.engine->Find("Player")->GetComponent<GamePlayer>();
    EXPECT_EQ(player->mk_placeData, 0);
    EXPECT_EQ(player->eventDatas[0].openNum, 0u);
    EXPECT_FALSE(fs::exists(removed));
    EXPECT_TRUE(env.LogMentions("removed", "a reset that did not end"));
    // A reset that finds an earlier moved folder still in the way replaces it.
    GF::g_kDataMgr().SaveAll();
    fs::create_directories(removed / "old");
    GF::ResetData();
    EXPECT_FALSE(fs::exists(env.SaveDir()));
    EXPECT_FALSE(fs::exists(removed));
}

TEST(ResetData, RemovesEverythingEvenReadOnlyAndSuppressesTheQuitSave) {
    GameTestEnv env;
    env.Build({PlayerObject()});
    env.Frames(1);
    GF::g_kDataMgr().SaveAll();
    // Read-only file, read-only nested folder holding a file, and a stray file.
    fs::create_directories(env.SaveDir() / "old" / "deeper");
    env.WriteRaw("old/deeper/note.txt", "x");
    env.WriteRaw("stray.bin", "y");
    // Permissions are taken away only after the files are written. On POSIX an ordinary user
    // cannot delete entries from a folder without write permission, so the reset has to restore it
    // first.
    fs::permissions(env.SavePath(GF::SAVE_JSON_NAME), fs::perms::owner_read);
    fs::permissions(env.SaveDir() / "old" / "deeper", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(env.SaveDir() / "old", fs::perms::owner_read | fs::perms::owner_exec);

    GF::ResetData();
    EXPECT_FALSE(fs::exists(env.SaveDir()));
    EXPECT_TRUE(GF::g_kDataMgr().isReset);
    EXPECT_EQ(env.Count("찾음"), 1u);  // the five later calls find no folder

    // The application goes on: a pause and the quit write nothing.
    env.engine->CreateObject("Main")->AddComponent<PublicMainScript>();
    env.engine->SetApplicationPaused(true);
    env.engine->SetApplicationPaused(false);
    env.engine->Shutdown();
    // The quit is still logged once; only its writing is left out.
    EXPECT_EQ(env.Count("종료"), 1u);
    EXPECT_FALSE(fs::exists(env.SaveDir()));
}

TEST(ResetData, TheFileNameDoesNotNarrowIt) {
    GameTestEnv env;
    env.WriteRaw(GF::SAVE_MENU_NAME, "x");
    env.WriteRaw(GF::SAVE_PLACE_NAME, "y");
    // The name given matches no file, yet both saves go with the folder.
    GF::ResetData("nothing.json");
    EXPECT_FALSE(fs::exists(env.SaveDir()));
}

TEST(PauseSave, WritesTheSixFilesAndTheSameTextTwice) {
    GameTestEnv env;
    env.Build({PlayerObject(), {{"name", "Main"}, {"components", {{{"type", "PublicMainScript"}}}}}});
    env.Frames(1);
    env.engine->SetApplicationPaused(true);
    std::vector<std::string> first;
    // The order matters below: first[0] is the item save and first[5] the place.
    for (auto* name : {&GF::SAVE_JSON_NAME, &GF::SAVE_DIARY_NAME, &GF::SAVE_EVENT_NAME, &GF::SAVE_TUTO_NAME,
                       &GF::SAVE_MENU_NAME, &GF::SAVE_PLACE_NAME}) {
        ASSERT_TRUE(env.Saved(*name)) << *name;
        first.push_back(env.Raw(*name));
    }
    // Six files are written but only five of these lines are logged, so a second pause brings the
    // count to 10.
    EXPECT_EQ(env.Count("저장"), 5u);
    env.engine->SetApplicationPaused(false);  // resuming writes nothing
    EXPECT_EQ(env.Count("저장"), 5u);
    env.engine->SetApplicationPaused(true);
    EXPECT_EQ(env.Count("저장"), 10u);
    // The raw texts can be compared because enciphering the same text with the same key gives the
    // same result.
    EXPECT_EQ(env.Raw(GF::SAVE_JSON_NAME), first[0]);
    EXPECT_EQ(env.Raw(GF::SAVE_PLACE_NAME), first[5]);
}

// After the ending the game may go on in the same run (back to the title):
// the reset leaves a first game in memory, which the next episode to start
// begins, and which is saved again from then on.
TEST(ResetData, LeavesAFirstGameInMemoryThatTheNextEpisodeBeginsAndSaves) {
    GameTestEnv env;
    env.Build({PlayerObject(2, 1, 0)});
    env.Frames(1);
    auto* player = env.engine->Find("Player")->GetComponent<GamePlayer>();
    player->ItemMgr->MyItems[3] = true;
    player->MyDiarys[5] = true;
    player->eventDatas[2].openNum = 4;
    player->tuToClear = true;
    player->mk_placeData = 2;
    GF::g_kDataMgr().SaveAll();
    GF::ResetData();
    EXPECT_FALSE(player->ItemMgr->MyItems[3]);
    EXPECT_FALSE(player->MyDiarys[5]);
    EXPECT_EQ(player->eventDatas.size(), 3u);
    EXPECT_EQ(player->eventDatas[2].openNum, 0u);
    EXPECT_EQ(player->eventDatas[2].MyEp, EPISODE::EPISODE_2);
    EXPECT_FALSE(player->tuToClear);
    EXPECT_EQ(player->mk_placeData, 0);
    // Until a new episode starts nothing is written; then the new game saves.
    GF::g_kDataMgr().BeginNewGameIfReset();
    EXPECT_FALSE(GF::g_kDataMgr().isReset);
    env.engine->Shutdown();
    EXPECT_EQ(env.Plain(GF::SAVE_PLACE_NAME), "0");
    EXPECT_EQ(env.Plain(GF::SAVE_TUTO_NAME), R"({"Items":[{"MyKey":1,"isClear":false}]})");
}

// MenuData.json goes with the other saves, but the language and the two
// volumes are the player's: a reset copies them beside the text speed, and
// the next start, with no options file, speaks and sounds as they were left.
TEST(ResetData, KeepsThePlayersLanguageAndVolumesForTheNextStart) {
    Preferences::Forget();
    GameTestEnv env;
    env.Build({PlayerObject()});
    env.Frames(1);
    GF::g_kOptionMgr().SetData(MenuType::BGM, 0.2f);
    GF::g_kOptionMgr().SetData(MenuType::EFFECT, 0.9f);
    GF::g_kOptionMgr().SetData(MenuType::LANGUAGE, 3);
    GF::g_kDataMgr().SaveAll();
    GF::ResetData();
    EXPECT_FALSE(fs::exists(env.SaveDir() / GF::SAVE_MENU_NAME));
    Preferences::Forget();  // the next process reads the file again
    env.Restart();
    env.Build({PlayerObject()});
    env.Frames(1);
    const auto& slots = GF::g_kOptionMgr().MyOptions;
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_FLOAT_EQ(slots[static_cast<size_t>(MenuType::BGM)].Value, 0.2f);
    EXPECT_FLOAT_EQ(slots[static_cast<size_t>(MenuType::EFFECT)].Value, 0.9f);
    EXPECT_EQ(slots[static_cast<size_t>(MenuType::LANGUAGE)].Value, 3);
    EXPECT_EQ(Preferences::Current().language, 3);
    Preferences::Forget();
}

}  // namespace
