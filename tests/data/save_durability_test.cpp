// Saves that a failed write cannot spoil: the six files are replaced as a set
// or not at all, a failure names the file, and temp files of killed saves go.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "data/COptionMgr.h"
#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;
using GF = GameFramework;

const std::vector<std::string> kSix = {GF::SAVE_JSON_NAME, GF::SAVE_DIARY_NAME, GF::SAVE_EVENT_NAME,
                                       GF::SAVE_TUTO_NAME, GF::SAVE_MENU_NAME,  GF::SAVE_PLACE_NAME};

std::string Sha256(const std::string& text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), md, &n, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int k = 0; k < n; ++k) {
        hex += "0123456789abcdef"[md[k] >> 4];
        hex += "0123456789abcdef"[md[k] & 15];
    }
    return hex;
}

// A started game with one save made; then every file will change at the next save.
struct SavedGame {
    GameTestEnv env;
    GamePlayer* player = nullptr;
    std::map<std::string, std::string> before;

    SavedGame() {
        env.Build({PlayerObject(2, 1, 0)});
        env.Frames(1);
        player = env.engine->Find("Player")->GetComponent<GamePlayer>();
        GF::g_kDataMgr().SaveAll();
        for (const auto& f : kSix) before[f] = env.Raw(f);
        player->ItemMgr->MyItems[3] = true;
        player->MyDiarys[5] = true;
        player->eventDatas[0].openNum = 4;
        player->tuToClear = true;
        GF::g_kOptionMgr().MyOptions[0].Value = 0.25f;
        player->mk_placeData = 2;
        env.log.clear();
    }
    size_t Changed() const {
        size_t n = 0;
        for (const auto& f : kSix) n += env.Raw(f) != before.at(f);
        return n;
    }
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(env.SaveDir()))
            if (e.path().filename().string().find(".tmp") != std::string::npos)
                out.push_back(e.path().filename().string());
        return out;
    }
};

TEST(SaveSet, AWriteThatFailsKeepsEveryEarlierFileAndNamesTheFile) {
    // The temp file of one save cannot be created (a folder stands in its way).
    for (const auto& blocked : kSix) {
        SCOPED_TRACE(blocked);
        SavedGame g;
        auto temp = engine::Files::TempPathFor(g.env.SavePath(blocked));
        fs::create_directory(temp);
        GF::g_kDataMgr().SaveAll();
        EXPECT_EQ(g.Changed(), 0u) << "a failed save must replace nothing";
        EXPECT_TRUE(g.env.LogMentions(blocked + " was not saved", "cannot create"));
        EXPECT_TRUE(g.env.LogMentions("the earlier save files are all kept"));
        fs::remove(temp);
        EXPECT_TRUE(g.Leftovers().empty());
        // The next save that can write replaces all six.
        GF::g_kDataMgr().SaveAll();
        EXPECT_EQ(g.Changed(), 6u);
    }
}

// A rename that fails midway through the pass (a folder stands where the file
// was) must not leave a mixed set: the files renamed before it get their
// earlier text back, and the next start loads the earlier set whole.
TEST(SaveSet, ARenameThatFailsMidwayGivesEveryRenamedFileItsEarlierTextBack) {
    for (const auto& blocked : kSix) {
        SCOPED_TRACE(blocked);
        SavedGame g;
        fs::remove(g.env.SavePath(blocked));
        fs::create_directories(g.env.SavePath(blocked) / "x");
        GF::g_kDataMgr().SaveAll();
        EXPECT_TRUE(g.env.LogMentions(blocked + " was not saved", "cannot replace"));
        EXPECT_TRUE(g.env.LogMentions("the earlier save files are all kept"));
        for (const auto& f : kSix) {
            if (f == blocked) continue;
            EXPECT_EQ(g.env.Raw(f), g.before.at(f)) << f;
        }
        EXPECT_TRUE(g.Leftovers().empty());
        for (const auto& f : kSix) EXPECT_FALSE(g.env.Saved(f + ".prev")) << f;
        EXPECT_FALSE(g.env.Saved("SaveSet.pending"));
    }
}

// A kill inside the pass of renames: some files new, the others old, and the
// note of the pass still there. The next start puts the earlier texts back,
// says which files were newer than their set, and loads the earlier set.
TEST(SaveSet, AStartAfterAPassThatDidNotEndLoadsTheLastCompleteSet) {
    for (size_t renamed = 1; renamed < kSix.size(); ++renamed) {
        SCOPED_TRACE(renamed);
        SavedGame g;
        // The new set, made aside as a save of this game would make it.
        GF::g_kDataMgr().SaveAll();
        std::map<std::string, std::string> after;
        for (const auto& f : kSix) after[f] = g.env.Raw(f);
        // The state a kill after `renamed` renames leaves: the note, the kept copies.
        nlohmann::json files = nlohmann::json::array();
        for (size_t i = 0; i < kSix.size(); ++i) {
            g.env.WriteRaw(kSix[i] + ".prev", g.before.at(kSix[i]));
            if (i >= renamed) g.env.WriteRaw(kSix[i], g.before.at(kSix[i]));
            files.push_back({{"name", kSix[i]}, {"digest", Sha256(after[kSix[i]])}, {"kept", true}});
        }
        g.env.WriteRaw("SaveSet.pending", nlohmann::json{{"pid", 999999999}, {"files", files}}.dump());
        g.env.Restart();
        g.env.log.clear();
        g.env.Build({PlayerObject(2, 1, 0)});
        g.env.Frames(1);
        auto* player = g.env.engine->Find("Player")->GetComponent<GamePlayer>();
        EXPECT_FALSE(player->ItemMgr->MyItems[3]);
        EXPECT_FALSE(player->MyDiarys[5]);
        EXPECT_EQ(player->eventDatas[0].openNum, 0u);
        EXPECT_FALSE(player->tuToClear);
        EXPECT_EQ(player->mk_placeData, 0);
        for (const auto& f : kSix) EXPECT_EQ(g.env.Raw(f), g.before.at(f)) << f;
        for (size_t i = 0; i < renamed; ++i)
            EXPECT_TRUE(g.env.LogMentions(kSix[i], "newer than the rest of its set")) << kSix[i];
        for (const auto& f : kSix) EXPECT_FALSE(g.env.Saved(f + ".prev")) << f;
        EXPECT_FALSE(g.env.Saved("SaveSet.pending"));
    }
}

TEST(SaveSet, OneFileSavedAloneIsWrittenAtOnce) {
    SavedGame g;
    GF::g_kDataMgr().SaveTutoData();
    EXPECT_EQ(g.Changed(), 1u);
    EXPECT_EQ(g.env.Plain(GF::SAVE_TUTO_NAME), R"({"Items":[{"MyKey":1,"isClear":true}]})");
}

TEST(SaveSet, AFirstSaveThatFailsLeavesNoFileBehind) {
    GameTestEnv env;
    env.Build({PlayerObject(2, 1, 0)});
    env.Frames(1);
    fs::create_directories(env.SaveDir());
    fs::create_directory(engine::Files::TempPathFor(env.SavePath(GF::SAVE_PLACE_NAME)));
    GF::g_kDataMgr().SaveAll();
    for (const auto& f : kSix) EXPECT_FALSE(fs::exists(env.SavePath(f))) << f << ": no empty or partial file";
}

TEST(LeftoverTemps, StartUpRemovesOnlyThoseOfEndedSavesAndNeverReadsThem) {
    GameTestEnv env;
    fs::create_directories(env.SaveDir());
    // A complete earlier place, and a temp holding a newer one that never got renamed.
    env.WritePlain(GF::SAVE_PLACE_NAME, "1");
    const std::string self = std::to_string(::getpid());
    struct Temp {
        std::string name;
        bool removed;
    };
    const Temp temps[] = {
        {GF::SAVE_PLACE_NAME + ".tmp999999999", true},  // no such process
        {GF::SAVE_JSON_NAME + ".tmp" + self, true},     // this process has saved nothing yet
        {GF::SAVE_DIARY_NAME + ".tmp1", false},         // a live process may be saving
        {"notes.txt.tmp999999999", false},              // not ours
        {GF::SAVE_MENU_NAME + ".tmpx", false},          // not a temp of ours
    };
    for (const auto& t : temps) {
        env.WriteRaw(t.name, GF::Encrypt("2", *GF::g_kDataMgr().KeyFor(GF::SAVE_PLACE_NAME)));
    }
    env.Build({PlayerObject(2, 1, 0)});
    env.Frames(1);
    auto* player = env.engine->Find("Player")->GetComponent<GamePlayer>();
    EXPECT_EQ(player->mk_placeData, 1) << "a temp file was read as the save";
    for (const auto& t : temps) EXPECT_EQ(fs::exists(env.SavePath(t.name)), !t.removed) << t.name;
    EXPECT_TRUE(env.LogMentions("removed", GF::SAVE_PLACE_NAME + ".tmp999999999"));
}

// The preferences are written through a temp file beside them too; one left
// by a killed write goes at the next start, and never stays forever.
TEST(LeftoverTemps, StartUpRemovesThoseOfThePreferencesToo) {
    GameTestEnv env;
    engine::Files::WriteAllText(env.dir / "Preferences.json.tmp999999999", R"({"textSpeed":3})");
    engine::Files::WriteAllText(env.dir / "Preferences.json.tmp1", R"({"textSpeed":3})");
    env.Build({PlayerObject(2, 1, 0)});
    env.Frames(1);
    EXPECT_FALSE(fs::exists(env.dir / "Preferences.json.tmp999999999"));
    EXPECT_TRUE(fs::exists(env.dir / "Preferences.json.tmp1")) << "a live process may be writing it";
    EXPECT_TRUE(env.LogMentions("removed", "Preferences.json.tmp999999999"));
}

}  // namespace
