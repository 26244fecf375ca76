/*
 * Checks the text format for replayed input in both directions: ParseReplay turns lines of a time
 * and an event into a list, and FormatReplayEvent writes an event back as such a line. Good text,
 * single bad lines and number formatting are tested apart, and a round trip ties the writer to the
 * parser. A bad line yields no replay but an error that starts with the file name and line number
 * and quotes the line, cut short if it is very long.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/NumberText.h"
#include "platform/app/Replay.h"

using engine::Key;
using engine::PadButton;
using engine::Vector2;
using engine::app::FormatNumber;
using engine::app::FormatReplayEvent;
using engine::app::LoadReplayFile;
using engine::app::ParseNumber;
using engine::app::ParseReplay;
using engine::app::ReplayEvent;
using Kind = engine::app::ReplayEvent::Kind;

namespace {

TEST(AppReplay, ReadsEveryEventKind) {
    // The layout varies from line to line: leading blanks, a tab, a trailing comment and a
    // carriage return before the newline must all be passed over.
    const char* text =
        "# a comment line\n"
        "\n"
        "0.50 touch 0 down 640 360\n"
        "  0.6\ttouch 0 move 700.5 -2   # trailing comment\n"
        "1 touch 0 up\n"
        "1.0 touch 3 up 10 20\r\n"
        "1.20 touch 1 down @Canvas/ActButton\n"
        "2.0 key down Space\n"
        "2.1 key up a\n"
        "3.0 pause\n"
        "3.5 resume\n"
        "9 quit\n";
    auto r = ParseReplay(text, "r.txt");
    ASSERT_TRUE(r.replay) << r.error;
    const auto& ev = r.replay->events;
    ASSERT_EQ(ev.size(), 10u);
    EXPECT_EQ(ev[0].kind, Kind::TouchDown);
    EXPECT_EQ(ev[0].time, 0.5);
    EXPECT_EQ(ev[0].point, (Vector2{640, 360}));
    EXPECT_EQ(ev[0].line, 3);
    EXPECT_EQ(ev[1].kind, Kind::TouchMove);
    EXPECT_EQ(ev[1].point, (Vector2{700.5f, -2}));
    EXPECT_EQ(ev[2].kind, Kind::TouchUp);
    // An up may leave out its point, and then none is made up; the next event, also an up, gives
    // one.
    EXPECT_FALSE(ev[2].point);
    EXPECT_EQ(ev[3].finger, 3);
    EXPECT_EQ(ev[3].point, (Vector2{10, 20}));
    // The @ is dropped and the path kept as text. Parsing looks up no UI object, so there is no
    // point yet.
    EXPECT_EQ(ev[4].target, "Canvas/ActButton");
    EXPECT_FALSE(ev[4].point);
    EXPECT_EQ(ev[5].kind, Kind::KeyDown);
    EXPECT_EQ(ev[5].key, Key::Space);
    EXPECT_EQ(ev[6].kind, Kind::KeyUp);
    // A lower case "a" is accepted for the key that other lines here write as "A".
    EXPECT_EQ(ev[6].key, Key::A);
    EXPECT_EQ(ev[7].kind, Kind::Pause);
    EXPECT_EQ(ev[8].kind, Kind::Resume);
    EXPECT_EQ(ev[9].kind, Kind::Quit);
    EXPECT_EQ(ev[9].line, 12);
    EXPECT_TRUE(r.replay->HasQuit());
}

TEST(AppReplay, EmptyFileIsAnEmptyReplay) {
    auto r = ParseReplay("# nothing\n\n", "e.txt");
    ASSERT_TRUE(r.replay);
    EXPECT_TRUE(r.replay->events.empty());
    EXPECT_FALSE(r.replay->HasQuit());
}

TEST(AppReplay, MalformedLineNamesFileLineAndText) {
    // Each bad line is paired with the reason expected. Fingers run from 0 to 9 and stick axes
    // from -1 to 1, "nan" and "inf" do not pass as numbers, and words left over after a complete
    // event are an error instead of being ignored.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"soon pause", "\"soon\" is not a time in seconds"},
        {"-1 pause", "the time must not be negative"},
        {"inf pause", "\"inf\" is not a time"},
        {"0.5", "no event after the time"},
        {"0.5 jump", "unknown event \"jump\""},
        {"0.5 touch", "a touch needs a finger"},
        {"0.5 touch x down 1 2", "finger \"x\" is not a number from 0 to 9"},
        {"0.5 touch 10 down 1 2", "finger \"10\" is not a number from 0 to 9"},
        {"0.5 touch 0", "needs down, move or up"},
        {"0.5 touch 0 press 1 2", "touch action \"press\" is not down, move or up"},
        {"0.5 touch 0 down", "needs a point"},
        {"0.5 touch 0 down 5", "needs a point"},
        {"0.5 touch 0 down 5 y", "\"y\" is not a number"},
        {"0.5 touch 0 move nan 2", "\"nan\" is not a number"},
        {"0.5 touch 0 down 1 2 3", "unexpected \"3\" after the point"},
        {"0.5 touch 0 down @", "\"@\" needs the path of a UI object"},
        {"0.5 touch 0 down @A/B extra", "unexpected \"extra\" after the object path"},
        {"0.5 key", "a key event needs down or up and a key name"},
        {"0.5 key press Space", "key action \"press\" is not down or up"},
        {"0.5 key down Hyper", "unknown key \"Hyper\""},
        {"0.5 key down None", "unknown key \"None\""},
        {"0.5 key up Space Space", "unexpected \"Space\" after the key"},
        {"0.5 pad", "a pad event needs down, up or stick"},
        {"0.5 pad press A", "pad action \"press\" is not down, up or stick"},
        {"0.5 pad down Z", "unknown pad button \"Z\""},
        {"0.5 pad up A B", "unexpected \"B\" after the button"},
        {"0.5 pad stick 0.5", "a stick position is two numbers from -1 to 1"},
        {"0.5 pad stick 1.5 0", "a stick position is two numbers from -1 to 1"},
        {"0.5 pause now", "unexpected \"now\" after pause"},
        {"0.5 quit 3", "unexpected \"3\" after quit"},
        // Beyond a float a coordinate would turn into infinity; far beyond a screen is refused first.
        {"0.5 touch 0 down 1e39 2", "lies beyond 1000000 pixels"},
        {"0.5 touch 0 move 3 -2000000", "lies beyond 1000000 pixels"},
        // A quit that far off never comes.
        {"1e300 quit", "the time must be at most 86400 seconds"},
    };
    for (const auto& [line, problem] : cases) {
        // Two good lines first, so the line number is checked too.
        std::string text = "# header\n0.1 key down A\n" + line + "\n1 quit\n";
        auto r = ParseReplay(text, "bad.txt");
        EXPECT_FALSE(r.replay) << line;
        // rfind with position 0 can match only at the start, so this is a starts-with test. The
        // bad line is the third, after the header and one good event.
        EXPECT_EQ(r.error.rfind("bad.txt:3: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(problem), std::string::npos) << "got: " << r.error << "\nwanted: " << problem;
        EXPECT_NE(r.error.find("\"" + line + "\""), std::string::npos) << r.error;
    }
}

TEST(AppReplay, AnErrorQuotesAtMostAFewHundredBytesOfALongLine) {
    // The part before the y's is 19 bytes, which with 100000 of them makes the 100019 the message
    // must state.
    std::string line = "0.5 touch 0 down 1 " + std::string(100000, 'y');
    auto r = ParseReplay(line + "\n", "long.txt");
    ASSERT_FALSE(r.replay);
    EXPECT_LT(r.error.size(), 1000u);
    EXPECT_NE(r.error.find("(100019 bytes)"), std::string::npos) << r.error.substr(0, 600);
}

TEST(AppReplay, AFolderIsNoReplay) {
    // The path exists, so the error has to tell a folder from a file that is not there.
    auto r = LoadReplayFile(std::filesystem::temp_directory_path());
    EXPECT_FALSE(r.replay);
    EXPECT_NE(r.error.find("is a folder, not a file"), std::string::npos) << r.error;
}

TEST(AppReplay, LargeTimesAreWrittenWhole) {
    // The recorder writes times this way; a number cut short would go backwards on reading.
    for (double v : {1e63, -4.5e200, 123456789012345678.0})
        EXPECT_EQ(ParseNumber(FormatNumber(v, 4)), v) << v;
    // Four is the most decimals written here, not a fixed count: 86400.5 gets no trailing zeros.
    EXPECT_EQ(FormatNumber(86400.5, 4), "86400.5");
}

TEST(AppReplay, TimesMustNotGoBackwards) {
    auto r = ParseReplay("1.0 pause\n1.0 resume\n0.9 quit\n", "t.txt");
    ASSERT_FALSE(r.replay);
    EXPECT_NE(r.error.find("t.txt:3: the time 0.9 is before the previous event's 1"), std::string::npos)
        << r.error;
}

TEST(AppReplay, FormattedEventsReadBackTheSame) {
    // Times must not fall from one entry to the next, since ParseReplay refuses text that goes
    // backwards.
    std::vector<ReplayEvent> events(11);
    events[0].kind = Kind::TouchDown, events[0].time = 1.0 / 60, events[0].point = Vector2{640, 360.25f};
    events[1].kind = Kind::TouchMove, events[1].time = 0.5, events[1].finger = 2,
    events[1].point = Vector2{-3, 0};
    events[2].kind = Kind::TouchUp, events[2].time = 0.5;
    events[3].kind = Kind::TouchDown, events[3].time = 0.75, events[3].target = "Canvas/Menu/Quit";
    events[4].kind = Kind::KeyDown, events[4].time = 2, events[4].key = Key::Escape;
    events[5].kind = Kind::KeyUp, events[5].time = 2, events[5].key = Key::Alpha7;
    events[6].kind = Kind::Pause, events[6].time = 3;
    events[7].kind = Kind::PadDown, events[7].time = 4, events[7].pad = PadButton::RightShoulder;
    events[8].kind = Kind::PadUp, events[8].time = 4, events[8].pad = PadButton::DPadLeft;
    events[9].kind = Kind::PadStick, events[9].time = 4.5, events[9].point = Vector2{-0.25f, 1};
    events[10].kind = Kind::Quit, events[10].time = 123.4567;
    std::string text;
    for (auto& e : events) text += FormatReplayEvent(e) + "\n";
    auto r = ParseReplay(text, "round.txt");
    ASSERT_TRUE(r.replay) << r.error << "\n" << text;
    ASSERT_EQ(r.replay->events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& a = events[i];
        const auto& b = r.replay->events[i];
        EXPECT_EQ(a.kind, b.kind) << i;
        // Times are written with four decimals, so rounding can move one by at most half of
        // 0.0001, or 5e-5. 1/60 becomes 0.0167, about 3.3e-5 off.
        EXPECT_NEAR(a.time, b.time, 5e-5) << i;
        EXPECT_EQ(a.finger, b.finger) << i;
        // Points are compared exactly. The coordinates used, such as 360.25 and -0.25, are exact
        // in binary and need two decimals at most.
        EXPECT_EQ(a.point, b.point) << i;
        EXPECT_EQ(a.target, b.target) << i;
        EXPECT_EQ(a.key, b.key) << i;
        EXPECT_EQ(a.pad, b.pad) << i;
    }
    EXPECT_EQ(FormatReplayEvent(events[0]), "0.0167 touch 0 down 640 360.25");
}

}  // namespace
