// The player's preferences file: what it holds, what a damaged one gives.
#include "data/Preferences.h"

#include <gtest/gtest.h>

namespace {

// Checks the round trip in three stages, setting more fields each time, then feeds in damaged
// texts. An empty error string is the sign of a clean read.
TEST(Preferences, RoundTripAndDamagedFiles) {
    Preferences p;
    p.textSpeed = TextSpeed::INSTANT;
    p.fullScreen = true;
    std::string error;
    Preferences back = PreferencesFromJson(PreferencesToJson(p), &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(back.textSpeed, TextSpeed::INSTANT);
    EXPECT_TRUE(back.fullScreen);
    EXPECT_EQ(back.sheetTugs, 0);
    EXPECT_FALSE(back.notebookNew);

    // The marks of the game being played: written only while they hold something.
    EXPECT_EQ(PreferencesToJson(p).find("sheetTugs"), std::string::npos);
    p.sheetTugs = 3;
    p.notebookNew = true;
    back = PreferencesFromJson(PreferencesToJson(p), &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(back.sheetTugs, 3);
    EXPECT_TRUE(back.notebookNew);
    EXPECT_FALSE(back.endingBegun);

    // The player's language and volumes, kept when the saves go: absent until then.
    EXPECT_EQ(PreferencesToJson(p).find("language"), std::string::npos);
    // A language of -1 and a negative volume mean that no choice has been recorded, which keeps
    // them apart from real settings.
    EXPECT_EQ(back.language, -1);
    EXPECT_LT(back.musicVolume, 0);
    p.language = 3;
    p.musicVolume = 0.25f;
    // Zero is a real volume, namely silence, so it must be written and come back as 0 instead of
    // being treated as absent.
    p.effectVolume = 0;
    p.endingBegun = true;
    back = PreferencesFromJson(PreferencesToJson(p), &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(back.language, 3);
    EXPECT_FLOAT_EQ(back.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(back.effectVolume, 0);
    EXPECT_TRUE(back.endingBegun);

    struct Case {
        const char* text;
        TextSpeed speed;
        bool full;
        const char* error;
    };
    // A bad field falls back to its default and is named in the error, while good fields beside it
    // are kept: a speed of 9 gives NORMAL, yet fullScreen is still true. The valid speeds used
    // here and above run from 0 for SLOW to 3 for INSTANT. An unknown field such as "colour" is
    // reported too, without losing the speed.
    const Case cases[] = {
        {"", TextSpeed::NORMAL, false, "not a JSON object"},
        {"[1]", TextSpeed::NORMAL, false, "not a JSON object"},
        {R"({"textSpeed": 9, "fullScreen": true})", TextSpeed::NORMAL, true, "\"textSpeed\""},
        {R"({"textSpeed": -1})", TextSpeed::NORMAL, false, "\"textSpeed\""},
        {R"({"textSpeed": 2.5})", TextSpeed::NORMAL, false, "\"textSpeed\""},
        {R"({"textSpeed": 0, "fullScreen": "yes"})", TextSpeed::SLOW, false, "\"fullScreen\""},
        {R"({"textSpeed": 2, "colour": 1})", TextSpeed::FAST, false, "\"colour\""},
        {R"({"textSpeed": 1, "sheetTugs": -2})", TextSpeed::NORMAL, false, "\"sheetTugs\""},
        {R"({"textSpeed": 1, "sheetTugs": 1000})", TextSpeed::NORMAL, false, "\"sheetTugs\""},
        {R"({"textSpeed": 1, "notebookNew": 1})", TextSpeed::NORMAL, false, "\"notebookNew\""},
        {R"({"textSpeed": 1, "language": 5})", TextSpeed::NORMAL, false, "\"language\""},
        {R"({"textSpeed": 1, "language": 1.5})", TextSpeed::NORMAL, false, "\"language\""},
        {R"({"textSpeed": 1, "musicVolume": 1.5})", TextSpeed::NORMAL, false, "\"musicVolume\""},
        {R"({"textSpeed": 1, "effectVolume": "loud"})", TextSpeed::NORMAL, false, "\"effectVolume\""},
        {R"({"textSpeed": 1, "endingBegun": 1})", TextSpeed::NORMAL, false, "\"endingBegun\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string e;
        Preferences got = PreferencesFromJson(c.text, &e);
        EXPECT_EQ(got.textSpeed, c.speed);
        EXPECT_EQ(got.fullScreen, c.full);
        // No row holds a valid value for the fields from here down, so their defaults are expected
        // each time. A new row that sets one properly would need its own expected value.
        EXPECT_EQ(got.sheetTugs, 0);
        EXPECT_FALSE(got.notebookNew);
        EXPECT_EQ(got.language, -1);
        EXPECT_LT(got.musicVolume, 0);
        EXPECT_LT(got.effectVolume, 0);
        EXPECT_FALSE(got.endingBegun);
        // The message has to name the field at fault, or say that the text is no JSON object.
        EXPECT_NE(e.find(c.error), std::string::npos) << e;
    }
}

TEST(Preferences, TheNormalSpeedIsTheTwentiethOfASecond) {
    Preferences p;
    // This is the default speed, twenty letters a second. The comparison allows only a few units
    // in the last place of a double, so a float 0.05f widened to double would fail it.
    EXPECT_DOUBLE_EQ(p.LetterSeconds(), 0.05);
}

}  // namespace
