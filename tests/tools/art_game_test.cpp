// The game's own pictures: every source parses with the shared palettes, and
// the sprites that scenes and code ask for by name exist with their sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Art.h"

namespace fs = std::filesystem;

namespace {

// A zero means that the width or height is not checked.
struct Size {
    int w, h;
};

// "group/name" -> frame, from every assets/art/<group>/*.px.
const std::map<std::string, pixelart::Frame>& GameSprites() {
    // Parsed once, on the first call, and then shared by the tests, so references into the map
    // stay valid for the whole run. If parsing throws, the static stays uninitialised and the next
    // call tries again.
    static const std::map<std::string, pixelart::Frame> sprites = [] {
        std::map<std::string, pixelart::Frame> out;
        const fs::path root = DR_ART_DIR;
        // One palette source serves all the art files, so a shared colour means the same in each
        // of them.
        auto palettes = pixelart::PaletteFolder((root / "palettes").string());
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // The walk also enters the palettes folder. The extension test keeps anything that is
            // not a picture source away from the parser.
            if (entry.path().extension() != ".px") continue;
            // Binary mode hands the parser the bytes as they are, line ends included.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // The group is the name of the folder directly above the file. The file's own name
            // plays no part in the key, so one source can define many sprites.
            const std::string group = entry.path().parent_path().filename().string();
            // A leading underscore marks a part used to build other frames. It is tested before
            // emplace, so parts neither enter the map nor count as duplicates. The same frame name
            // is fine in two groups, as with items/match and props/match, but twice in one group
            // is an error.
            for (const auto& f : pixelart::ParseArt(text.str(), entry.path().string(), palettes))
                if (f.name[0] != '_' && !out.emplace(group + "/" + f.name, f).second)
                    throw std::runtime_error(entry.path().string() + ": " + group + "/" + f.name +
                                             " is made twice");
        }
        return out;
    }();
    return sprites;
}

void ExpectSprite(const std::string& name, int w, int h) {
    auto it = GameSprites().find(name);
    // Stops this helper before the iterator is used. It returns from the helper alone, so the
    // caller's loop goes on and one run reports all the missing names.
    ASSERT_NE(it, GameSprites().end()) << "missing sprite " << name;
    if (w > 0) {
        EXPECT_EQ(it->second.image.width(), w) << name;
    }
    if (h > 0) {
        EXPECT_EQ(it->second.image.height(), h) << name;
    }
}

TEST(GameArt, EverySourceParses) {
    // Catching the exception here puts the parser's own message, with its file and line, into the
    // test failure.
    try {
        EXPECT_FALSE(GameSprites().empty());
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
}

TEST(GameArt, ThePlayerHasFourFramesInEveryDirection) {
    // Four directions of four frames make sixteen sprites, from player_forward_0 to
    // player_right_3.
    for (const char* dir : {"forward", "backward", "left", "right"})
        for (int i = 0; i < 4; ++i)
            ExpectSprite(std::string("characters/player_") + dir + "_" + std::to_string(i), 16, 24);
    ExpectSprite("characters/player_fallen", 0, 0);
    // The child stands on its feet: the pivot is the bottom centre, at the game's scale.
    for (const auto& [name, frame] : GameSprites()) {
        // rfind with position 0 is a test for the prefix. It lets player_fallen through too, so
        // that sprite needs the same pivot and scale.
        if (name.rfind("characters/player_", 0) != 0) continue;
        // The pivot is optional, so it must be known to be set before it is read below.
        ASSERT_TRUE(frame.pivot) << name;
        EXPECT_FLOAT_EQ((*frame.pivot)[0], 0.5f) << name;
        EXPECT_FLOAT_EQ((*frame.pivot)[1], 0.0f) << name;
        // At 16 pixels per unit a frame of 16 by 24 stands 1 unit wide and 1.5 units high. A frame
        // without a scale also fails here, as an empty optional never equals a number.
        EXPECT_EQ(frame.pixelsPerUnit, 16) << name;
    }
    ExpectSprite("characters/shadow", 0, 0);
}

TEST(GameArt, InterfacePiecesExist) {
    // Three pieces, the event panel, the text panel and the title, must have exact sizes. The {0,
    // 0} entries are checked for existence alone.
    const std::pair<const char*, Size> ui[] = {
        {"ui/joystick_base", {0, 0}}, {"ui/joystick_knob", {0, 0}}, {"ui/button_action", {0, 0}},
        {"ui/button_quit", {0, 0}},   {"ui/arrow_left", {0, 0}},    {"ui/arrow_right", {0, 0}},
        {"ui/button_yes", {0, 0}},    {"ui/button_no", {0, 0}},     {"ui/panel_event", {200, 140}},
        {"ui/panel_text", {300, 50}}, {"ui/panel_9slice", {0, 0}},  {"ui/cursor", {0, 0}},
        {"ui/cursor_tap", {0, 0}},    {"ui/spot", {0, 0}},          {"ui/item_slot", {0, 0}},
        {"ui/button_items", {0, 0}},  {"ui/button_diary", {0, 0}},  {"ui/button_menu", {0, 0}},
        {"ui/diary_page", {0, 0}},    {"ui/notice", {0, 0}},        {"ui/slider_track", {0, 0}},
        {"ui/slider_handle", {0, 0}}, {"ui/keypad_key", {0, 0}},    {"ui/logo", {0, 0}},
        {"ui/title", {320, 180}},     {"ui/panel_menu", {0, 0}},    {"ui/toggle_on", {0, 0}},
        {"ui/toggle_off", {0, 0}},    {"ui/solid_white", {0, 0}},   {"ui/solid_black", {0, 0}},
    };
    for (const auto& [name, size] : ui) ExpectSprite(name, size.w, size.h);
}

TEST(GameArt, EveryItemHasASixteenPixelIcon) {
    // Each name is looked up as items/<name>, so an icon moved to another folder counts as
    // missing.
    for (const char* item :
         {"gloves", "trowel", "bookmark", "vase_piece_1", "vase_piece_2", "vase_piece_3", "vase_piece_4",
          "vase", "scissors", "craw", "match", "closet_key", "shovel", "box_key", "key"})
        ExpectSprite(std::string("items/") + item, 16, 16);
}

// Event pictures fill the panel's picture window; a see-through pixel
// would show the panel behind the object.
TEST(GameArt, EventPicturesAreWholeAndOpaque) {
    // Counts the pictures found. Without the check after the loop, a changed prefix or an empty
    // folder would let the test pass having looked at nothing.
    int count = 0;
    for (const auto& [name, frame] : GameSprites()) {
        if (name.rfind("props/ev_", 0) != 0) continue;
        const auto& img = frame.image;
        ++count;
        EXPECT_EQ(img.width(), 160) << name;
        EXPECT_EQ(img.height(), 100) << name;
        int clear = 0;
        // Adds one for each pixel whose alpha is not 255, so partly see-through pixels count as
        // well. Summing first gives one failure per picture instead of one per pixel.
        for (const auto& c : img.pixels()) clear += c.a != 255;
        EXPECT_EQ(clear, 0) << name << " has see-through pixels";
    }
    EXPECT_GT(count, 0);
}

TEST(GameArt, ObjectsOfBothRoomsExist) {
    // Many objects need a picture for each state, such as closed and open or off and on. A missing
    // one is reported by name, and sizes are left free.
    for (const char* name : {"cabinet_closed",  "cabinet_open",
                             "cloth_closed",    "cloth_open",
                             "box_closed",      "box_open",
                             "plant",           "plant_bright",
                             "plant_cleared",   "plant_cleared_bright",
                             "plant_dug",       "trash",
                             "trash_searched",  "ship",
                             "flower",          "door_closed",
                             "door_open",       "lock",
                             "lock_open",       "table",
                             "photos",          "guest_table",
                             "bookshelf",       "bookshelf_open",
                             "light",           "light_on",
                             "table_tea",       "table_tea_match",
                             "match",           "bed",
                             "lamp_off",        "lamp_on",
                             "dollhouse",       "closet_closed",
                             "closet_open",     "candle",
                             "candle_lit",      "frog_trash",
                             "frog_trash_open", "library",
                             "mirror",          "violin",
                             "slippers",        "flower_vase"})
        ExpectSprite(std::string("props/") + name, 0, 0);
}

}  // namespace
