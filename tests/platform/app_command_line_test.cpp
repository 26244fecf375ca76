/*
 * Checks the command line parser from both sides: a table of argument lists that must parse, each
 * with a predicate over the resulting options, and a table of lists that must fail, each with text
 * the error has to contain. Success is told by options being set; after a failure it is empty and
 * error carries the message. A last test goes through the overload that takes a count and an array
 * as main receives them.
 */
#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

using engine::app::CommandLineOptions;
using engine::app::ParseCommandLine;

namespace {

// One argument list that must parse, with a predicate over the options it produced. Only the
// fields a predicate reads are checked; what names the case in a failure message.
struct GoodCase {
    std::vector<std::string> args;
    std::function<bool(const CommandLineOptions&)> check;
    const char* what;
};

TEST(AppCommandLine, ReadsEveryOption) {
    // Values may follow as the next argument or after an equals sign, as the two --data-dir cases
    // show. The largest seed is 2 to the 64th less 1, which a parser that went through a signed
    // 64-bit integer or a double would lose.
    const std::vector<GoodCase> cases = {
        {{},
         [](auto& o) { return !o.headless && !o.scene && o.seed == 0 && o.screenshots.empty(); },
         "defaults"},
        {{"--headless"}, [](auto& o) { return o.headless; }, "headless"},
        {{}, [](auto& o) { return !o.verbose; }, "quiet terminal by default"},
        {{"--verbose"}, [](auto& o) { return o.verbose; }, "verbose"},
        {{"--data-dir", "/tmp/d"},
         [](auto& o) { return o.dataDir == std::filesystem::path("/tmp/d"); },
         "data dir"},
        {{"--data-dir=/tmp/e"},
         [](auto& o) { return o.dataDir == std::filesystem::path("/tmp/e"); },
         "inline value"},
        {{"--assets", "a"}, [](auto& o) { return o.assetsDir == std::filesystem::path("a"); }, "assets"},
        {{"--scene", "4"}, [](auto& o) { return o.scene == 4; }, "scene"},
        {{"--scene", "0"}, [](auto& o) { return o.scene == 0; }, "scene zero"},
        {{"--replay", "r.txt", "--record", "o.txt"},
         [](auto& o) {
             return o.replayFile == std::filesystem::path("r.txt") &&
                    o.recordFile == std::filesystem::path("o.txt");
         },
         "replay and record"},
        {{"--frames", "120"}, [](auto& o) { return o.frames == 120u; }, "frames"},
        {{"--seconds", "2.5"}, [](auto& o) { return o.seconds == 2.5; }, "seconds"},
        {{"--log", "l.txt"}, [](auto& o) { return o.logFile == std::filesystem::path("l.txt"); }, "log"},
        {{"--seed", "18446744073709551615"},
         [](auto& o) { return o.seed == 18446744073709551615ull; },
         "largest seed"},
        {{"--screenshot", "1.5:a.png", "--screenshot", "0:b/c.png"},
         [](auto& o) {
             // Repeating the option adds entries in the order given, not sorted by time: 1.5 stays
             // ahead of 0. Each value is split at its first colon, so "1.5:a.png" gives 1.5 and
             // a.png, and "2:C:/shots/x.png" in the next case keeps C:/shots/x.png whole.
             return o.screenshots.size() == 2 && o.screenshots[0].seconds == 1.5 &&
                    o.screenshots[0].file == "a.png" && o.screenshots[1].seconds == 0 &&
                    o.screenshots[1].file == "b/c.png";
         },
         "repeated screenshots"},
        {{"--screenshot", "2:C:/shots/x.png"},
         [](auto& o) { return o.screenshots.at(0).file == "C:/shots/x.png"; },
         "file names may hold colons"},
        {{"--copy-data", "12.5:saves/at_pause", "--copy-data=3:b"},
         [](auto& o) {
             // The two spellings of a value may be mixed for the same option, and both land in one
             // list.
             return o.dataCopies.size() == 2 && o.dataCopies[0].seconds == 12.5 &&
                    o.dataCopies[0].folder == "saves/at_pause" && o.dataCopies[1].folder == "b";
         },
         "data copies"},
        {{"--renderer", "software"}, [](auto& o) { return o.renderer == "software"; }, "renderer"},
        {{"--renderer=auto"}, [](auto& o) { return o.renderer == "auto"; }, "renderer auto"},
        {{"--frame-stats", "f.txt"},
         [](auto& o) { return o.frameStatsFile == std::filesystem::path("f.txt"); },
         "frame stats"},
        {{"--trace", "Room/Child:C:/t.txt"},
         [](auto& o) {
             // The file part may hold further colons; the object path may not, since the first one
             // ends it.
             return o.traceObject == "Room/Child" && o.traceFile == std::filesystem::path("C:/t.txt");
         },
         "a trace: the object before the first colon"},
        {{}, [](auto& o) { return !o.drawOnlyShots; }, "every frame drawn by default"},
        {{"--draw", "shots"}, [](auto& o) { return o.drawOnlyShots; }, "draw shots"},
        {{"--draw=all"}, [](auto& o) { return !o.drawOnlyShots; }, "draw all"},
        {{"--help"}, [](auto& o) { return o.help; }, "help"},
        {{"--version"}, [](auto& o) { return o.version; }, "version"},
    };
    for (const auto& c : cases) {
        auto r = ParseCommandLine(c.args);
        // ASSERT and not EXPECT, because the next line dereferences options, which is empty after
        // a failed parse.
        ASSERT_TRUE(r.options) << c.what << ": " << r.error;
        EXPECT_TRUE(c.check(*r.options)) << c.what;
    }
}

TEST(AppCommandLine, NamesWhatIsWrong) {
    // The expected texts are fragments that may stand anywhere in the message. "--scene
    // --headless" reports a missing value, while "--scene -1" takes -1 as the value and then
    // refuses it. Numbers must be whole and clean: "3s", "nan" and a fraction where a whole number
    // belongs are refused, not read in part. Times stop at one day, 86400 s. An overlong value is
    // quoted in shortened form with its length in bytes.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fly"}, "unknown option --fly"},
        {{"-x"}, "unknown option -x"},
        {{"scene4"}, "unexpected argument \"scene4\""},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--scene", "four"}, "--scene: \"four\" is not a scene number"},
        {{"--scene", "-1"}, "--scene: \"-1\" is not a scene number"},
        {{"--frames", "0"}, "--frames: \"0\" is not a positive whole number"},
        {{"--frames", "1.5"}, "--frames: \"1.5\" is not a positive whole number"},
        {{"--seconds", "-2"}, "--seconds: \"-2\" is not a positive number"},
        {{"--seconds", "nan"}, "--seconds: \"nan\" is not a positive number"},
        {{"--seconds", "3s"}, "--seconds: \"3s\" is not a positive number"},
        {{"--seed", "x"}, "--seed: \"x\" is not a whole number"},
        {{"--renderer", "opengl"}, "--renderer: \"opengl\" is not a renderer"},
        {{"--draw", "some"}, "--draw: \"some\" is not all or shots"},
        {{"--screenshot", "shot.png"}, "--screenshot: \"shot.png\" is not SECONDS:FILE"},
        {{"--screenshot", "soon:shot.png"}, "\"soon\" is not a time in seconds"},
        {{"--screenshot", "-1:shot.png"}, "\"-1\" is not a time in seconds"},
        {{"--screenshot", "1:"}, "names no file after the colon"},
        {{"--copy-data", "saves"}, "--copy-data: \"saves\" is not SECONDS:FOLDER"},
        {{"--copy-data", "2:"}, "names no folder after the colon"},
        {{"--copy-data", "-2:x"}, "\"-2\" is not a time in seconds"},
        {{"--trace", "Child"}, "--trace: \"Child\" is not OBJECT:FILE"},
        {{"--trace", ":t.txt"}, "--trace: \":t.txt\" is not OBJECT:FILE"},
        {{"--trace", "Child:"}, "names no file after the colon"},
        {{"--screenshot", "1e300:shot.png"}, "is not a time in seconds (0 to 86400)"},
        {{"--seconds", "1e300"}, "--seconds: \"1e300\" seconds is longer than a day"},
        {{"--frames", "99999999999"}, "frames run longer than a day"},
        {{"--scene", std::string(5000, '7')}, "...\" (5000 bytes) is not a scene number"},
        {{"--data-dir", ""}, "--data-dir: needs a path"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames", "10", "--bogus"}, "unknown option --bogus"},
    };
    for (const auto& [args, expected] : cases) {
        auto r = ParseCommandLine(args);
        // No options may come back with an error, even when earlier arguments were good, as
        // "--frames 10" is before "--bogus".
        EXPECT_FALSE(r.options) << expected;
        EXPECT_NE(r.error.find(expected), std::string::npos)
            << "got: " << r.error << "\nwanted: " << expected;
    }
}

TEST(AppCommandLine, ReadsArgvWithoutTheProgramName) {
    // Unlike main's argv, this array has no null pointer at its end, so the count of 4 is the only
    // bound.
    const char* argv[] = {"darkrooms", "--headless", "--frames", "3"};
    // The first entry has to be skipped: read as an argument, "darkrooms" would be refused just as
    // "scene4" is above.
    auto r = ParseCommandLine(4, argv);
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 3u);
}

}  // namespace
