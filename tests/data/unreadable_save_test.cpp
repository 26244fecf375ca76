#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/COptionMgr.h"
#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"

namespace {

namespace fs = std::filesystem;
using GF = GameFramework;

// Raw stores the content as it stands, Plain enciphers it in the way the game expects, and
// OtherKey enciphers it with a key the game does not use for that file.
enum class Form { Raw, Plain, OtherKey };

struct Damaged {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const Damaged& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::string file;
    Form form;
    std::string content;
    const char* fault;
};

class UnreadableSave : public testing::TestWithParam<Damaged> {};

// A damaged file does not stop the start-up: it counts as missing, is named
// in the log with its fault, and is kept beside for a person to look at.
TEST_P(UnreadableSave, CountsAsMissingAndIsKeptBeside) {
    const Damaged& d = GetParam();
    GameTestEnv env;
    if (d.form == Form::Raw) env.WriteRaw(d.file, d.content);
    if (d.form == Form::Plain) env.WritePlain(d.file, d.content);
    if (d.form == Form::OtherKey) env.WriteRaw(d.file, GF::Encrypt(d.content, "otherkey"));
    // Taken before the start, which moves the file away. For enciphered content this is also the
    // only place where the test learns the stored text.
    std::string before = env.Raw(d.file);

    env.Build({PlayerObject(2, 1, 0)});
    env.Frames(1);
    auto* p = env.engine->Find("Player")->GetComponent<GamePlayer>();
    // Fresh values everywhere.
    EXPECT_EQ(std::count(p->ItemMgr->MyItems.begin(), p->ItemMgr->MyItems.end(), true), 0);
    EXPECT_EQ(std::count(p->MyDiarys.begin(), p->MyDiarys.end(), true), 0);
    EXPECT_FALSE(p->tuToClear);
    EXPECT_EQ(p->mk_placeData, 0);
    EXPECT_EQ(GF::g_kOptionMgr().MyOptions.size(), 4u);

    // LogMentions only tells whether a line exists. Counting also catches a file that is tried,
    // and reported, twice.
    size_t lines = std::count_if(env.log.begin(), env.log.end(), [&](const std::string& l) {
        return l.find(d.file + " cannot be read") != std::string::npos;
    });
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(env.LogMentions(d.file + " cannot be read", d.fault));
    // The file is moved, not copied, so nothing remains under its own name until the next save.
    EXPECT_FALSE(env.Saved(d.file));
    EXPECT_EQ(env.Raw(d.file + ".unreadable"), before);

    // The next save writes a good file and leaves the damaged one alone.
    env.engine->Shutdown();
    // This rules out only the marker for text that cannot be deciphered; the content of the new
    // file is not compared.
    EXPECT_NE(env.Plain(d.file), "<unreadable>");
    EXPECT_EQ(env.Raw(d.file + ".unreadable"), before);
}

// The cases follow the steps of reading: empty, not Base64, wrong length, wrong key, bad JSON,
// missing member, bad number. The truncated text is still proper Base64, but its 48 characters
// give 36 bytes, which is no whole number of 16-byte blocks. SAVE_JSON_NAME appears twice because
// it is damaged once in its bytes and once in its shape.
INSTANTIATE_TEST_SUITE_P(
    SaveFiles, UnreadableSave,
    testing::Values(
        Damaged{"Empty", GF::SAVE_JSON_NAME, Form::Raw, "", "empty file"},
        Damaged{"NotBase64", GF::SAVE_DIARY_NAME, Form::Raw, "this is not base64!", "not Base64"},
        Damaged{"Truncated", GF::SAVE_TUTO_NAME, Form::Raw,
                "9iZS8TEt6Vp6jD7H3jPiAWyMuD5Wuxdzhq6uURLoj+6Du1+r", "truncated"},
        Damaged{"OtherKey", GF::SAVE_EVENT_NAME, Form::OtherKey,
                R"({"Items":[{"MyEp":0,"MyKey":0,"openNum":3}]})", "does not decipher"},
        Damaged{"BadJson", GF::SAVE_MENU_NAME, Form::Plain, R"({"Items":[{"MyKey":0,)", "not JSON"},
        Damaged{"WrongShape", GF::SAVE_JSON_NAME, Form::Plain, R"({"Items":[{"MyType":0}]})",
                "no \"isGain\""},
        Damaged{"PlaceNotNumber", GF::SAVE_PLACE_NAME, Form::Plain, "two", "not a decimal integer"},
        Damaged{"PlaceWithSpace", GF::SAVE_PLACE_NAME, Form::Plain, "2 ", "not a decimal integer"}),
    [](const testing::TestParamInfo<Damaged>& i) { return i.param.name; });

// Each damaged start keeps its own copy and never replaces an earlier one,
// but only the newest three of a file: a save damaged at every start must not
// fill the folder (nor make each start look through thousands of names).
TEST(SaveFiles, EachDamagedStartKeepsItsOwnCopyAndOnlyTheNewestThree) {
    GameTestEnv env;
    const std::string file = GF::SAVE_JSON_NAME;
    const std::string damaged[] = {"first damage", "second damage", "third damage", "fourth damage",
                                   "fifth damage"};
    for (const std::string& content : damaged) {
        env.WriteRaw(file, content);
        env.Build({PlayerObject()});
        env.Frames(1);
        env.engine->Shutdown();  // writes a good file in its place
        env.Restart();
    }
    EXPECT_FALSE(env.Saved(file + ".unreadable"));
    EXPECT_FALSE(env.Saved(file + ".unreadable.1"));
    EXPECT_EQ(env.Raw(file + ".unreadable.2"), damaged[2]);
    EXPECT_EQ(env.Raw(file + ".unreadable.3"), damaged[3]);
    EXPECT_EQ(env.Raw(file + ".unreadable.4"), damaged[4]);
    EXPECT_TRUE(env.LogMentions("kept as", file + ".unreadable.4"));
    EXPECT_TRUE(env.LogMentions("removed", file + ".unreadable.1, the oldest kept copy"));
}

// A folder where a save file belongs is set aside as a damaged file is, so
// that the next save can write that file with the other five.
TEST(SaveFiles, AFolderNamedLikeASaveFileIsSetAsideAndTheSaveWritesAllSix) {
    for (const std::string* file : {&GF::SAVE_JSON_NAME, &GF::SAVE_PLACE_NAME}) {
        SCOPED_TRACE(*file);
        GameTestEnv env;
        std::filesystem::create_directories(env.SavePath(*file) / "inside");
        env.Build({PlayerObject()});
        env.Frames(1);
        EXPECT_TRUE(env.LogMentions(*file + " cannot be read", "a folder"));
        EXPECT_TRUE(std::filesystem::is_directory(env.SavePath(*file + ".unreadable") / "inside"));
        env.engine->Shutdown();
        EXPECT_NE(env.Plain(*file), "<unreadable>");
        EXPECT_FALSE(env.LogMentions("was not saved"));
    }
}

TEST(SaveFiles, ADamagedFileDoesNotSpoilTheOthers) {
    GameTestEnv env;
    // The other two files are sound and must load although this one is rejected.
    env.WriteRaw(GF::SAVE_JSON_NAME, "####");
    env.WritePlain(GF::SAVE_TUTO_NAME, R"({"Items":[{"MyKey":1,"isClear":true}]})");
    env.WritePlain(GF::SAVE_PLACE_NAME, "2");
    env.Build({PlayerObject()});
    env.Frames(1);
    auto* p = env.engine->Find("Player")->GetComponent<GamePlayer>();
    EXPECT_TRUE(p->tuToClear);
    EXPECT_EQ(p->mk_placeData, 2);
}

}  // namespace
