// The player's preferences file: what it holds, what a damaged one gives.
#include "data/Preferences.h"

#include <gtest/gtest.h>

namespace {

TEST(Preferences, RoundTripAndDamagedFiles) {
    Preferences p;
    // Both values differ from what an empty text gives, NORMAL and false, so a field lost on the
    // way would show.
    p.textSpeed = TextSpeed::INSTANT;
    p.fullScreen = true;
    std::string error;
    Preferences back = PreferencesFromJson(PreferencesToJson(p), &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(back.textSpeed, TextSpeed::INSTANT);
    EXPECT_TRUE(back.fullScreen);

    struct Case {
        const char* text;
        TextSpeed speed;
        bool full;
        const char* error;
    };
    // Each field is judged by itself: a speed of 9 falls back to NORMAL while the fullScreen
    // beside it is still taken. An unknown key such as "colour" is reported, yet the speed 2 next
    // to it counts. Only text that is no JSON object gives all defaults.
    const Case cases[] = {
        {"", TextSpeed::NORMAL, false, "not a JSON object"},
        {"[1]", TextSpeed::NORMAL, false, "not a JSON object"},
        {R"({"textSpeed": 9, "fullScreen": true})", TextSpeed::NORMAL, true, "\"textSpeed\""},
        {R"({"textSpeed": -1})", TextSpeed::NORMAL, false, "\"textSpeed\""},
        {R"({"textSpeed": 2.5})", TextSpeed::NORMAL, false, "\"textSpeed\""},
        {R"({"textSpeed": 0, "fullScreen": "yes"})", TextSpeed::SLOW, false, "\"fullScreen\""},
        {R"({"textSpeed": 2, "colour": 1})", TextSpeed::FAST, false, "\"colour\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string e;
        Preferences got = PreferencesFromJson(c.text, &e);
        EXPECT_EQ(got.textSpeed, c.speed);
        EXPECT_EQ(got.fullScreen, c.full);
        // The message need only contain the expected part, here mostly the quoted name of the
        // field at fault.
        EXPECT_NE(e.find(c.error), std::string::npos) << e;
    }
}

TEST(Preferences, TheNormalSpeedIsTheTwentiethOfASecond) {
    Preferences p;
    // 0.05 seconds a letter is 20 letters a second, taken from a Preferences with nothing set.
    EXPECT_DOUBLE_EQ(p.LetterSeconds(), 0.05);
}

}  // namespace
