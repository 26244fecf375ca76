// The player's preferences file: what it holds, what a damaged one gives.
#include "data/Preferences.h"

#include <gtest/gtest.h>

namespace {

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

    struct Case {
        const char* text;
        TextSpeed speed;
        bool full;
        const char* error;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string e;
        Preferences got = PreferencesFromJson(c.text, &e);
        EXPECT_EQ(got.textSpeed, c.speed);
        EXPECT_EQ(got.fullScreen, c.full);
        EXPECT_EQ(got.sheetTugs, 0);
        EXPECT_FALSE(got.notebookNew);
        EXPECT_NE(e.find(c.error), std::string::npos) << e;
    }
}

TEST(Preferences, TheNormalSpeedIsTheTwentiethOfASecond) {
    Preferences p;
    EXPECT_DOUBLE_EQ(p.LetterSeconds(), 0.05);
}

}  // namespace
