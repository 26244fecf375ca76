// The game binary's start-up and end, through RunApp with a null backend and
// small assets folders written by each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/app/App.h"
#include "platform/app/DemoComponents.h"
#include "platform/app/NullBackend.h"
#include "platform/app/Runner.h"

using namespace engine;
using namespace engine::app;

namespace {

// Logs its first frame, so tests see which scene ran when.
struct AppTestSceneMarker : Component {
    std::string label;
    void Start() override {
        // The frame number in the line lets a test tell a scene opened at once (1) from one opened
        // a frame later (2).
        Log::Write("marker " + label + " first frame " + std::to_string(engine().frameCount()));
    }
};

}  // namespace

// Marker() writes this type name and the "label" field into its scene text, so a rename here must
// be made there too.
ENGINE_REGISTER(AppTestSceneMarker, Component, .Field("label", &AppTestSceneMarker::label))

namespace {

// The label is pasted into the JSON as it is, without escaping, so it must hold no quotes or
// backslashes.
std::string Marker(const std::string& label) {
    return R"({"objects":[{"name":"M","components":[{"type":"AppTestSceneMarker","fields":{"label":")" +
           label + R"("}}]}]})";
}

// Gives each test a folder of its own and collects the log lines in memory. Options stay as set
// from one Run() to the next within a test, so a second run differs just by what the test changed
// in between.
class AppStart : public ::testing::Test {
protected:
    void SetUp() override {
        LinkDemoComponents();
        // The process id keeps test processes running side by side apart, and the test's name does
        // the same for tests within one process.
        root = std::filesystem::temp_directory_path() /
               ("darkrooms_app_start_" + std::to_string(::getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A process that died before TearDown may have left a folder under the same id, and its
        // files would change the outcome.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "assets" / "scenes");
        std::filesystem::create_directories(root / "assets" / "settings");
        options.headless = true;
        options.assetsDir = root / "assets";
        options.dataDir = root / "data";
        Log::SetQuiet(true);
        // The sink holds this fixture's address, so TearDown must take it away before the fixture
        // is destroyed.
        Log::SetSink([this](std::string_view l) { log.emplace_back(l); });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
        std::filesystem::remove_all(root);
    }
    void Write(const std::filesystem::path& rel, const std::string& text) {
        std::filesystem::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    // Writes the build list and the scene files. The order gives the scene numbers, counted from
    // 0. An empty text lists the scene without writing its file, so {"Start", ""} and {"Other", x}
    // give {"scenes":["Start","Other"]} with just Other.json written. A file left by an earlier
    // call in the same test stays.
    void Scenes(const std::vector<std::pair<std::string, std::string>>& scenes) {
        std::string list;
        for (auto& [name, text] : scenes) {
            list += (list.empty() ? "\"" : ",\"") + name + "\"";
            if (!text.empty()) Write("assets/scenes/" + name + ".json", text);
        }
        Write("assets/settings/build.json", "{\"scenes\":[" + list + "]}");
    }
    // Runs the game with the current options and returns its exit code. The flag is reset first,
    // so after a refused run it shows that the factory was not asked for a backend.
    int Run() {
        backendMade = false;
        return RunApp(options, [this] {
            backendMade = true;
            auto b = std::make_unique<NullBackend>();
            // RunApp takes ownership with the returned pointer, so this bare one must not be used
            // once the run is over.
            backend = b.get();
            return b;
        });
    }
    bool Logged(const std::string& part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> DemoLines() const {
        std::vector<std::string> out;
        // A find from the end limited to position 0 matches just at the start of the line, so this
        // is a prefix test.
        for (auto& l : log)
            if (l.rfind("demo: ", 0) == 0) out.push_back(l);
        return out;
    }

    std::filesystem::path root;
    CommandLineOptions options;
    std::vector<std::string> log;
    NullBackend* backend = nullptr;
    bool backendMade = false;
};

// Compares the whole log of two runs, not just the demo's lines, so a logged value that varies
// from run to run, such as the time of day, would fail it. The data folder is not emptied between
// the runs.
TEST_F(AppStart, SameReplayAndDataGiveTheSameRun) {
    auto demo = Files::ReadAllText(std::filesystem::path(DR_SOURCE_ASSETS) / "scenes" / "EngineDemo.json");
    ASSERT_TRUE(demo);
    Scenes({{"EngineDemo", *demo}});
    options.replayFile = std::filesystem::path(DR_FIXTURES) / "replays" / "engine_demo.txt";
    ASSERT_EQ(Run(), kExitOk);
    // Copied before the clear, since both runs write into the same vector.
    auto first = log;
    log.clear();
    ASSERT_EQ(Run(), kExitOk);
    EXPECT_EQ(first, log);
    // The demo scene really did something worth comparing.
    auto lines = DemoLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "demo: trigger enter ZoneB"), lines.end());
    EXPECT_EQ(lines.back(), "demo: quit");
}

// A replay in a window steps the game as a headless run does (shown at the
// clock's pace), so it plays the same; the null backend's clock stands still.
TEST_F(AppStart, ReplayInAWindowPlaysAsHeadless) {
    auto demo = Files::ReadAllText(std::filesystem::path(DR_SOURCE_ASSETS) / "scenes" / "EngineDemo.json");
    ASSERT_TRUE(demo);
    Scenes({{"EngineDemo", *demo}});
    Write("short.txt", "0.10 touch 0 down 5 5\n0.15 touch 0 up\n0.30 quit\n");
    options.replayFile = root / "short.txt";
    options.frames = 100;  // the end, should the window run not step
    ASSERT_EQ(Run(), kExitOk);
    auto headless = DemoLines();
    options.headless = false;
    log.clear();
    ASSERT_EQ(Run(), kExitOk);
    EXPECT_EQ(DemoLines(), headless);
    // The quit at 0.30 s falls on frame 18 at 60 frames a second (18 / 60 = 0.3). Being below the
    // limit of 100, it shows that the replay ended the window run.
    EXPECT_TRUE(Logged("engine: quit after 18 frames (0.3 s), exit code 0"));
}

TEST_F(AppStart, SceneOptionOpensAfterTheStartScenesFirstFrame) {
    Scenes({{"Start", Marker("start")}, {"Other", Marker("other")}});
    // Scene numbers count from 0, so this is "Other". The start scene still gets frame 1, and the
    // chosen scene has its first frame in frame 2.
    options.scene = 1;
    options.frames = 5;
    ASSERT_EQ(Run(), kExitOk);
    EXPECT_TRUE(Logged("marker start first frame 1"));
    EXPECT_TRUE(Logged("marker other first frame 2"));
}

TEST_F(AppStart, SceneOptionWithoutAStartSceneOpensItDirectly) {
    // The empty text leaves Start in the build list with no file behind it, which is what makes
    // the start scene missing.
    Scenes({{"Start", ""}, {"Other", Marker("other")}});
    options.scene = 1;
    options.frames = 2;
    ASSERT_EQ(Run(), kExitOk);
    EXPECT_TRUE(Logged("warning: no start scene ("));
    EXPECT_TRUE(Logged("opening scene 1 directly"));
    EXPECT_TRUE(Logged("marker other first frame 1"));
}

// A scene that fails to load after the start scene is running is logged with its file, object and
// type, and the run still ends normally after its frames.
TEST_F(AppStart, BrokenLaterSceneKeepsTheCurrentOne) {
    Scenes({{"Start", Marker("start")},
            {"Broken", R"({"objects":[{"name":"X","components":[{"type":"NoSuchType"}]}]})"}});
    options.scene = 1;
    options.frames = 3;
    ASSERT_EQ(Run(), kExitOk);
    EXPECT_TRUE(Logged("Broken.json: object \"X\""));
    EXPECT_TRUE(Logged("unknown component type \"NoSuchType\""));
}

TEST_F(AppStart, NoSceneToOpenIsExitCodeFour) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> scenes;
        std::optional<int> scene;
        std::string message;
    };
    // Each row has the scenes to write, the scene option if any, and a part of the log line
    // expected. The rows cover a start scene that is missing or unreadable, a chosen scene without
    // a file, and a number beyond the build list.
    const std::vector<Case> cases = {
        {{{"Start", ""}}, std::nullopt, "error: no start scene: "},
        {{{"Start", "{not json"}}, std::nullopt, "not valid JSON"},
        // A number too large for a double is refused like any bad JSON, not thrown past the loader.
        {{{"Start", R"({"objects":[{"name":"A","position":[2e3333,0,0]}]})"}},
         std::nullopt,
         "number overflow"},
        {{{"Start", ""}, {"Other", ""}}, 1, "error: cannot open scene 1: "},
        {{{"Start", ""}}, 3, "no scene number 3 in the build list"},
    };
    for (const auto& c : cases) {
        // Without this, a message logged for an earlier row could satisfy the check of a later
        // one.
        log.clear();
        Scenes(c.scenes);
        options.scene = c.scene;
        options.frames = 1;
        EXPECT_EQ(Run(), kExitNoScene) << c.message;
        EXPECT_TRUE(Logged(c.message)) << c.message;
    }
}

TEST_F(AppStart, BadReplayStopsBeforeTheGameStarts) {
    Scenes({{"Start", Marker("start")}});
    // The first line is well formed and the second is not, so the run is refused for a fault
    // further down the file, before a backend is made.
    Write("bad.txt", "0.5 touch 0 down 1 2\n0.6 tap\n");
    options.replayFile = root / "bad.txt";
    EXPECT_EQ(Run(), kExitUsage);
    EXPECT_FALSE(backendMade);
    options.replayFile = root / "missing.txt";
    EXPECT_EQ(Run(), kExitUsage);
    EXPECT_FALSE(backendMade);
}

// No frame limit is set here, so a quit in the replay is the one thing that can end the run. The
// same options pass as soon as the replay holds one.
TEST_F(AppStart, HeadlessRunNeedsAnEnd) {
    Scenes({{"Start", Marker("start")}});
    Write("noquit.txt", "0.5 key down A\n");
    options.replayFile = root / "noquit.txt";
    EXPECT_EQ(Run(), kExitUsage);
    EXPECT_FALSE(backendMade);
    Write("quit.txt", "0.5 quit\n");
    options.replayFile = root / "quit.txt";
    EXPECT_EQ(Run(), kExitOk);
}

TEST_F(AppStart, DrawingOnlyForScreenshotsNeedsHeadless) {
    Scenes({{"Start", Marker("start")}});
    options.frames = 2;
    options.drawOnlyShots = true;
    options.headless = false;
    EXPECT_EQ(Run(), kExitUsage);
    EXPECT_FALSE(backendMade);
    options.headless = true;
    EXPECT_EQ(Run(), kExitOk);
}

TEST_F(AppStart, DataCopiesMayNotGoIntoTheDataFolder) {
    Scenes({{"Start", Marker("start")}});
    options.frames = 2;
    // The folder itself, a folder below it, and a path that reaches below it by way of ".." are
    // all refused.
    for (auto inside : {root / "data", root / "data" / "copy", root / "data" / ".." / "data" / "x"}) {
        options.dataCopies = {{1, inside}};
        EXPECT_EQ(Run(), kExitUsage) << inside;
        EXPECT_FALSE(backendMade);
    }
    // This name begins with the same letters as the data folder but lies beside it, so comparing
    // the paths as plain text would refuse it wrongly.
    options.dataCopies = {{0, root / "data_copy"}};
    EXPECT_EQ(Run(), kExitOk);
    EXPECT_TRUE(std::filesystem::exists(root / "data_copy" / "log.txt"));
}

TEST_F(AppStart, LogFileHoldsTheLinesExactly) {
    Scenes({{"Start", Marker("start")}});
    options.frames = 2;
    ASSERT_EQ(Run(), kExitOk);
    auto text = Files::ReadAllText(root / "data" / "log.txt");
    ASSERT_TRUE(text);
    // The line breaks on both sides show that the line stands in the file with nothing added
    // before or after it.
    EXPECT_NE(text->find("\nmarker start first frame 1\n"), std::string::npos) << *text;

    // The folder "elsewhere" does not exist yet, so the run has to create it for the log. A
    // recording is treated otherwise: a missing folder fails the run, as RecordingIsAReplayFile
    // checks.
    options.logFile = root / "elsewhere" / "run.log";
    ASSERT_EQ(Run(), kExitOk);
    EXPECT_TRUE(Files::Exists(root / "elsewhere" / "run.log"));
}

TEST_F(AppStart, RecordingIsAReplayFile) {
    Scenes({{"Start", Marker("start")}});
    options.frames = 4;
    options.recordFile = root / "rec.txt";
    Write("in.txt", "0.02 key down Q\n0.05 key up Q\n");
    options.replayFile = root / "in.txt";
    ASSERT_EQ(Run(), kExitOk);
    auto text = Files::ReadAllText(root / "rec.txt");
    ASSERT_TRUE(text);
    // Input is recorded at the time of the frame that took it in. The key at 0.02 s comes after
    // frame 1 (0.0167 s), so it is written with frame 2, at 2 / 60 = 0.0333 s. The release at 0.05
    // s falls on frame 3 exactly and keeps its time.
    EXPECT_NE(text->find("0.0333 key down Q\n0.05 key up Q\n"), std::string::npos) << *text;

    options.recordFile = root / "no" / "such" / "dir" / "rec.txt";
    EXPECT_EQ(Run(), kExitFailure);
}

TEST_F(AppStart, BackendThatCannotStartIsExitCodeOne) {
    Scenes({{"Start", Marker("start")}});
    options.frames = 1;
    // Calls RunApp itself because the factory in Run() hands out a backend that starts normally.
    int code = RunApp(options, [] {
        auto b = std::make_unique<NullBackend>();
        b->failInit = true;
        return b;
    });
    EXPECT_EQ(code, kExitFailure);
    EXPECT_TRUE(Logged("error: cannot start: the null backend was told to fail"));
}

TEST_F(AppStart, TheExitHookComesWhenAllTheRunLeavesIsOnDisk) {
    // The game binary ends a window run in this hook, before any teardown:
    // the log, the frame statistics and the exit code must be final by then.
    Scenes({{"Start", Marker("start")}});
    options.headless = false;
    options.frames = 3;
    options.frameStatsFile = root / "stats.txt";
    options.logFile = root / "log.txt";
    // The starting values are ones the checks below reject, so a hook that is not called cannot
    // pass.
    int hookCode = -1, hookCalls = 0;
    bool hookWindow = false, shutDownBeforeHook = true;
    std::string logAtHook, statsAtHook;
    int code = RunApp(
        options,
        [this] {
            auto b = std::make_unique<NullBackend>();
            backend = b.get();
            return b;
        },
        [&](int exitCode, bool window) {
            ++hookCalls;
            hookCode = exitCode;
            hookWindow = window;
            // The backend is still owned by the running RunApp here, so the pointer may be read.
            // After the return it may not.
            shutDownBeforeHook = backend->shutDown;
            // Read inside the hook, since after RunApp returns the files could have been completed
            // by the teardown. A missing file becomes an empty text and fails the checks.
            logAtHook = Files::ReadAllText(root / "log.txt").value_or("");
            statsAtHook = Files::ReadAllText(root / "stats.txt").value_or("");
        });
    EXPECT_EQ(code, kExitOk);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(hookCode, kExitOk);
    EXPECT_TRUE(hookWindow);
    EXPECT_FALSE(shutDownBeforeHook) << "the window is left for the process's end";
    EXPECT_NE(logAtHook.find("engine: quit after 3 frames"), std::string::npos) << logAtHook;
    // Three frames give four lines, one more than the number of frames.
    EXPECT_EQ(std::count(statsAtHook.begin(), statsAtHook.end(), '\n'), 4) << statsAtHook;

    // A statistics file that cannot be written fails the run, as a recording does.
    options.headless = true;
    // On Linux this device can be opened, but writing to it fails as on a full disk, so the error
    // shows in the writing and not in the opening.
    options.frameStatsFile = "/dev/full";
    EXPECT_EQ(RunApp(options, [] { return std::make_unique<NullBackend>(); }), kExitFailure);
}

TEST_F(AppStart, AssetsOptionMustBeAFolder) {
    options.assetsDir = root / "nowhere";
    options.frames = 1;
    EXPECT_EQ(Run(), kExitUsage);
}

}  // namespace
