/*
 * Runs the application loop, RunLoop, on a NullBackend and checks how runs end, on which frames
 * replayed input, pauses, screenshots and data copies fall, and that a recorded session replays
 * the same. Components put into the engine write down what reaches them, the backend counts pumps
 * and presents, and a log sink collects messages. Players, recorders and streams are passed to the
 * options by address, so they must live as long as the run. Unless a test turns fixedStep off, a
 * frame is 1/60 s, and times convert directly to frame numbers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/app/NullBackend.h"
#include "platform/app/ReplayPlayer.h"
#include "platform/app/ReplayRecorder.h"
#include "platform/app/Runner.h"
#include "platform/render/Painter.h"

using namespace engine;
using namespace engine::app;

namespace {

// Counts what the loop delivers to scripts.
struct Probe : Component {
    int* updates = nullptr;  // outlives the probe, which the run's end destroys
    std::vector<std::string>* events = nullptr;
    // Both pointers are used without a check, so they must be set before the first frame; AddProbe
    // does that.
    void Update() override { ++*updates; }
    void OnApplicationPause(bool paused) override {
        events->push_back((paused ? "pause at frame " : "resume at frame ") +
                          std::to_string(engine().frameCount()));
    }
    void OnApplicationQuit() override { events->push_back("quit"); }
    void OnDestroy() override { events->push_back("destroy"); }
};

// Quits from inside a script's Update. The frame in which it does so still counts as run: with
// frame set to 5 the loop reports 5 frames.
struct QuitAtFrame : Component {
    std::uint64_t frame = 0;
    int code = 0;
    void Update() override {
        if (engine().frameCount() == frame) engine().Quit(code);
    }
};

class AppRunner : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::SetSink([this](std::string_view l) { log.emplace_back(l); });
    }
    // The sink captures this and writes to log, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }
    Probe* AddProbe() {
        auto* p = engine.CreateObject("Probe")->AddComponent<Probe>();
        p->events = &events;
        p->updates = &updates;
        return p;
    }
    static ReplayPlayer Player(const std::string& text) {
        auto r = ParseReplay(text, "test.txt");
        // ASSERT_TRUE needs a function that returns void. A bad script is therefore only reported
        // here, and the run goes on with an empty replay.
        EXPECT_TRUE(r.replay) << r.error;
        return ReplayPlayer(r.replay ? *r.replay : Replay{});
    }
    bool Logged(const std::string& part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    Engine engine{EngineConfig{}};
    NullBackend backend;
    std::vector<std::string> log;
    std::vector<std::string> events;
    int updates = 0;
};

TEST_F(AppRunner, FramesLimitEndsAsAnOrdinaryQuit) {
    AddProbe();
    RunOptions o;
    o.frames = 30;
    RunResult r = RunLoop(engine, backend, o);
    EXPECT_EQ(r.exitCode, kExitOk);
    EXPECT_EQ(r.frames, 30u);
    // 30 frames of 1/60 s. Each frame also makes one pump and one present.
    EXPECT_DOUBLE_EQ(r.runTime, 0.5);
    EXPECT_EQ(engine.frameCount(), 30u);
    EXPECT_EQ(backend.pumps, 30u);
    EXPECT_EQ(backend.presents, 30u);
    // Reaching the limit must take the same way out as a quit: scripts hear of the quit first and
    // are destroyed after it.
    EXPECT_EQ(events, (std::vector<std::string>{"quit", "destroy"}));
}

TEST_F(AppRunner, SecondsLimitCountsFixedSteps) {
    RunOptions o;
    o.seconds = 1.0;
    RunResult r = RunLoop(engine, backend, o);
    EXPECT_EQ(r.frames, 60u);
    EXPECT_NEAR(engine.time(), 1.0, 1e-9);
}

TEST_F(AppRunner, ScriptQuitEndsTheLoopWithItsCode) {
    auto* q = engine.CreateObject("Quitter")->AddComponent<QuitAtFrame>();
    q->frame = 5;
    q->code = 7;
    AddProbe();
    RunOptions o;
    o.frames = 100;
    RunResult r = RunLoop(engine, backend, o);
    EXPECT_EQ(r.exitCode, 7);
    EXPECT_EQ(r.frames, 5u);
    EXPECT_EQ(events.front(), "quit");
}

TEST_F(AppRunner, WindowCloseIsAQuit) {
    AddProbe();
    backend.onPump = [](Engine& e, std::uint64_t pump) {
        if (pump == 3) e.Quit(0);
    };
    RunOptions o;
    o.frames = 100;
    RunResult r = RunLoop(engine, backend, o);
    EXPECT_EQ(r.exitCode, kExitOk);
    EXPECT_EQ(engine.frameCount(), 3u);  // the close arrived before frame 4 ran
    EXPECT_EQ(events.front(), "quit");
}

TEST_F(AppRunner, ReplayPausesAndResumesAndPausedTimeStillCounts) {
    AddProbe();
    // These are times of the run, which go on while the game is paused; otherwise the resume at
    // 1.0 would never come due.
    auto player = Player("0.5 pause\n1.0 resume\n2.0 quit\n");
    RunOptions o;
    o.replay = &player;
    RunResult r = RunLoop(engine, backend, o);
    EXPECT_EQ(r.exitCode, kExitOk);
    // 2.0 s of run time make 120 passes of the loop, the 30 paused ones included.
    EXPECT_EQ(r.frames, 120u);
    // 30 frames ran before the pause, none during its 30, 60 after it.
    EXPECT_EQ(updates, 90);
    // Both read 30, because the engine's own frame count stands still during the pause.
    EXPECT_EQ(events,
              (std::vector<std::string>{"pause at frame 30", "resume at frame 30", "quit", "destroy"}));
    // Engine time leaves the pause out: 90 frames of 1/60 s are 1.5 s, against 2.0 s of run time.
    EXPECT_NEAR(engine.time(), 1.5, 1e-9);
}

TEST_F(AppRunner, ReplayTouchesReachTheScriptsOnTheirFrame) {
    std::vector<std::pair<std::uint64_t, TouchPhase>> seen;
    struct Watch : Component {
        std::vector<std::pair<std::uint64_t, TouchPhase>>* seen;
        void Update() override {
            for (auto& t : engine().input().touches()) seen->push_back({engine().frameCount(), t.phase});
        }
    };
    engine.CreateObject("W")->AddComponent<Watch>()->seen = &seen;
    // Down and up share one time, yet scripts must get to see both phases. No quit line follows,
    // so the frame limit ends the run.
    auto player = Player("0.1 touch 0 down 10 20\n0.1 touch 0 up\n");
    RunOptions o;
    o.replay = &player;
    o.frames = 10;
    RunLoop(engine, backend, o);
    // 0.1 s is the start of frame 7 (6 frames of 1/60 s before it): a tap
    // shows as down on that frame and up on the next.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<std::uint64_t, TouchPhase>{7, TouchPhase::Began}));
    EXPECT_EQ(seen[1], (std::pair<std::uint64_t, TouchPhase>{8, TouchPhase::Ended}));
}

TEST_F(AppRunner, NamedUiTargetsResolveThroughTheLocator) {
    std::vector<Vector2> downs;
    struct Watch : Component {
        std::vector<Vector2>* downs;
        void Update() override {
            for (auto& t : engine().input().touches())
                if (t.phase == TouchPhase::Began) downs->push_back(t.position);
        }
    };
    engine.CreateObject("W")->AddComponent<Watch>()->downs = &downs;
    // The replay holds only the path; the locator turns it into a point when the touch is played.
    // An empty result means there is no such object.
    engine.uiLocator = [](std::string_view path) -> std::optional<Vector2> {
        if (path == "Canvas/Act") return Vector2{100, 50};
        return std::nullopt;
    };
    auto player = Player("0 touch 0 down @Canvas/Act\n0.1 touch 0 up\n0.5 quit\n");
    RunOptions o;
    o.replay = &player;
    EXPECT_EQ(RunLoop(engine, backend, o).exitCode, kExitOk);
    EXPECT_EQ(downs, (std::vector<Vector2>{{100, 50}}));
}

TEST_F(AppRunner, UnknownUiTargetFailsTheRunNamingTheLine) {
    struct Case {
        bool withLocator;
        std::string expected;
    };
    for (const Case& c :
         {Case{false, "test.txt:2: cannot find \"Canvas/Gone\": no UI is running"},
          Case{true,
               "test.txt:2: no UI object \"Canvas/Gone\" to touch: \"0.2 touch 0 down @Canvas/Gone\""}}) {
        // Each case has an engine and backend of its own, since a run quits the engine it is
        // given.
        Engine e{EngineConfig{}};
        NullBackend b;
        if (c.withLocator) e.uiLocator = [](std::string_view) { return std::optional<Vector2>(); };
        // Messages of the first case must not count for the second.
        log.clear();
        auto player = Player("0.1 key down A\n0.2 touch 0 down @Canvas/Gone\n5 quit\n");
        RunOptions o;
        o.replay = &player;
        RunResult r = RunLoop(e, b, o);
        EXPECT_EQ(r.exitCode, kExitReplayFailed);
        // 0.2 s is reached after 12 frames, and the run stops there instead of going on to the
        // quit at 5 s.
        EXPECT_EQ(r.frames, 12u);
        EXPECT_TRUE(Logged(c.expected)) << c.expected;
    }
}

TEST_F(AppRunner, ScreenshotsAreTakenAfterTheFrameThatReachesTheirTime) {
    RunOptions o;
    o.frames = 60;
    // The list is not in order of time, but the shots come out by time. 0 falls on frame 1, 0.5 s
    // on frame 30, and 5 s lies past the end at 1 s, which gives a warning and not a failed run.
    o.screenshots = {{0.5, "half.png"}, {0, "first.png"}, {5, "late.png"}};
    RunResult r = RunLoop(engine, backend, o);
    EXPECT_EQ(r.exitCode, kExitOk);
    ASSERT_EQ(backend.screenshots.size(), 2u);
    EXPECT_EQ(backend.screenshots[0].file, "first.png");
    EXPECT_EQ(backend.screenshots[0].frame, 1u);
    EXPECT_EQ(backend.screenshots[1].file, "half.png");
    EXPECT_EQ(backend.screenshots[1].frame, 30u);
    EXPECT_TRUE(Logged("warning: screenshot late.png at 5 s was not taken: the run ended at 1 s"));
}

// Drawing only for the screenshots: the pictures are of the same frames, the
// game runs every frame all the same, and so do the overlay passes (drawing
// the interface lays it out, which moves its objects).
TEST_F(AppRunner, DrawingOnlyForScreenshotsDrawsJustThoseFrames) {
    AddProbe();
    int passes = 0;
    AddOverlayPass(engine, 0, [&](Painter&) { ++passes; });
    RunOptions o;
    o.frames = 60;
    o.drawOnlyShots = true;
    o.screenshots = {{0.5, "half.png"}, {0, "first.png"}, {0.5, "again.png"}, {5, "late.png"}};
    RunResult r = RunLoop(engine, backend, o);
    EXPECT_EQ(r.exitCode, kExitOk);
    EXPECT_EQ(updates, 60);
    // 60 frames less the two drawn ones. NullBackend does not run the passes itself, so only the
    // loop's own calls are counted.
    EXPECT_EQ(passes, 58);  // the two drawn frames run them in the backend
    EXPECT_EQ(backend.presents, 2u);
    // Two shots share 0.5 s: frame 30 is presented once and saved twice, so there are three shots
    // for two presents.
    ASSERT_EQ(backend.screenshots.size(), 3u);
    EXPECT_EQ(backend.screenshots[0].frame, 1u);
    EXPECT_EQ(backend.screenshots[1].frame, 30u);
    EXPECT_EQ(backend.screenshots[2].frame, 30u);
}

// The data folder copied in the middle of a run holds the files as they were
// then: a save written at a pause, not the one written later.
TEST_F(AppRunner, DataCopiesKeepTheFolderAsItStoodAtTheirTime) {
    struct SaveAtPause : Component {
        void Save() const {
            // Opening the stream empties the file, so the later save replaces the first one in the
            // data folder.
            std::ofstream(engine().dataPath() / "save.txt") << "frame " << engine().frameCount();
        }
        void OnApplicationPause(bool paused) override {
            if (paused) Save();
        }
        void Update() override {
            if (engine().frameCount() == 40) Save();
        }
    };
    const auto root = std::filesystem::temp_directory_path() /
                      ("darkrooms_app_runner_copies_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    EngineConfig config;
    config.dataDir = root / "data";
    Engine e(config);
    e.CreateObject("Saver")->AddComponent<SaveAtPause>();
    NullBackend b;
    auto player = Player("0.5 pause\n1.0 resume\n");
    RunOptions o;
    o.replay = &player;
    o.frames = 90;
    // The pause holds the engine at frame 30 from 0.5 to 1.0 s. The copy at 0.75 s falls inside it
    // and finds the first save. Frame 40 comes ten frames after the resume, at about 1.17 s, so
    // the copy at 1.2 s finds the second. The run of 90 frames ends at 1.5 s, long before the copy
    // at 9 s.
    o.dataCopies = {{1.2, root / "later"}, {0.75, root / "paused"}, {9, root / "never"}};
    RunResult r = RunLoop(e, b, o);
    EXPECT_EQ(r.exitCode, kExitOk);
    auto text = [](const std::filesystem::path& f) {
        std::ifstream in(f);
        // A missing file reads as an empty string, which fails the comparisons below.
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(text(root / "paused" / "save.txt"), "frame 30");
    EXPECT_EQ(text(root / "later" / "save.txt"), "frame 40");
    EXPECT_FALSE(std::filesystem::exists(root / "never"));
    EXPECT_TRUE(
        Logged("warning: the data folder was not copied to " + (root / "never").string() + " at 9 s"));

    // A copy that cannot be made (a file stands where the folder would go) fails the run.
    std::ofstream(root / "blocked") << "x";
    Engine e2(config);
    NullBackend b2;
    RunOptions o2;
    o2.frames = 3;
    o2.dataCopies = {{0, root / "blocked"}};
    // A copy that never came due is only a warning, but one that was tried and failed changes the
    // exit code.
    EXPECT_EQ(RunLoop(e2, b2, o2).exitCode, kExitFailure);
    EXPECT_TRUE(Logged("error: data copy: cannot copy"));
    std::filesystem::remove_all(root);
}

TEST_F(AppRunner, FailedScreenshotFailsTheRun) {
    backend.failScreenshots = true;
    RunOptions o;
    o.frames = 3;
    o.screenshots = {{0, "x.png"}};
    EXPECT_EQ(RunLoop(engine, backend, o).exitCode, kExitFailure);
    EXPECT_TRUE(Logged("error: screenshot: cannot write x.png"));
}

TEST_F(AppRunner, WindowRunsFollowTheClockAndCutLongFrames) {
    // The clock moves 0.02 s per pump, except for one jump of 30 s such as a long stall would
    // cause.
    backend.onPump = [this](Engine&, std::uint64_t pump) { backend.clock += pump == 2 ? 30.0 : 0.02; };
    RunOptions o;
    o.fixedStep = false;
    o.minFrameTime = 0;
    o.maxFrameTime = 0.1;
    o.frames = 4;
    RunResult r = RunLoop(engine, backend, o);
    // Only the jump exceeds maxFrameTime and is cut to 0.1 s; the other frames keep their 0.02 s,
    // which makes 0.16 s in all.
    EXPECT_NEAR(engine.time(), 0.02 + 0.02 + 0.1 + 0.02, 1e-9);
    // Run time adds up the cut frame times as well, so a stall does not use up a run's time.
    EXPECT_NEAR(r.runTime, engine.time(), 1e-9);
}

// What a window session receives, played by the "operating system" in onPump;
// recorded, then replayed headless, the scripts must see the same input.
TEST_F(AppRunner, RecordedSessionReplaysTheSame) {
    // Each line carries the engine's frame number, so an event that arrives one frame early or
    // late makes the two logs differ.
    struct InputLog : Component {
        std::vector<std::string>* out;
        void Update() override {
            auto& in = engine().input();
            for (auto& t : in.touches())
                out->push_back(std::to_string(engine().frameCount()) + " touch " +
                               std::to_string(t.fingerId) + " " + std::to_string(static_cast<int>(t.phase)) +
                               " " + std::to_string(t.position.x) + "," + std::to_string(t.position.y));
            for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
                if (in.GetKeyDown(static_cast<Key>(k)))
                    out->push_back(std::to_string(engine().frameCount()) + " down " + std::to_string(k));
                if (in.GetKeyUp(static_cast<Key>(k)))
                    out->push_back(std::to_string(engine().frameCount()) + " up " + std::to_string(k));
            }
        }
        void OnApplicationPause(bool p) override {
            out->push_back(std::to_string(engine().frameCount()) + (p ? " pause" : " resume"));
        }
        void OnApplicationQuit() override { out->push_back(std::to_string(engine().frameCount()) + " quit"); }
    };
    // The cases are pump numbers; those not listed bring no input. Together they cover the awkward
    // orders: several moves in one pump, one finger lifting as another lands, down and up within
    // one pump, and a key released and pressed again at once.
    auto os = [](Engine& e, std::uint64_t pump) {
        auto& in = e.input();
        switch (pump) {
            case 2:
                in.TouchDown(0, {10, 10});
                break;
            case 3:
                in.TouchMove(0, {12, 10});
                in.TouchMove(0, {15, 11});
                break;
            case 5:
                in.TouchUp(0, Vector2{16, 11});
                in.TouchDown(1, {50, 60});
                break;
            case 6:
                in.KeyDown(Key::Space);
                in.KeyUp(Key::Space);
                break;  // a press within one frame
            case 7:
                in.KeyDown(Key::Left);
                break;
            case 8:
                in.TouchDown(0, {1, 2});
                in.TouchUp(0);
                break;  // a quick tap
            case 9:
                // Finger 1 and Left are still held here, so the pause falls in the middle of both.
                e.SetApplicationPaused(true);
                break;
            case 12:
                e.SetApplicationPaused(false);
                in.KeyUp(Key::Left);
                in.KeyDown(Key::Left);
                break;
            case 14:
                in.KeyUp(Key::Left);
                in.TouchUp(1);
                break;
            case 16:
                // The quit has to be recorded too. Without it the replay would run on to the limit
                // of 100 frames and its quit line would carry another frame number.
                e.Quit(0);
                break;
            default:
                break;
        }
    };

    std::vector<std::string> live, replayed, recorded;
    {
        Engine e{EngineConfig{}};
        e.CreateObject("L")->AddComponent<InputLog>()->out = &live;
        NullBackend b;
        b.onPump = os;
        ReplayRecorder rec([&](const std::string& l) { recorded.push_back(l); });
        RunOptions o;
        o.recorder = &rec;
        o.frames = 100;
        RunLoop(e, b, o);
    }
    std::string text;
    for (auto& l : recorded) text += l + "\n";
    auto parsed = ParseReplay(text, "recorded");
    // Recorded lines go through the same parser as written ones, so the recorder may not produce
    // anything the format refuses, such as times that go back.
    ASSERT_TRUE(parsed.replay) << parsed.error << "\n" << text;
    {
        Engine e{EngineConfig{}};
        e.CreateObject("L")->AddComponent<InputLog>()->out = &replayed;
        NullBackend b;
        ReplayPlayer player(*parsed.replay);
        RunOptions o;
        o.replay = &player;
        o.frames = 100;
        RunLoop(e, b, o);
    }
    // Keeps two empty logs from passing as equal.
    EXPECT_GT(live.size(), 10u);
    EXPECT_EQ(live, replayed) << text;
}

}  // namespace

namespace {

TEST_F(AppRunner, FrameStatsGiveOneLinePerPresentedFrame) {
    std::ostringstream stats;
    RunOptions o;
    o.frames = 3;
    o.frameStats = &stats;
    RunLoop(engine, backend, o);
    std::istringstream in(stats.str());
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "frame clock_s cpu_ms wall_ms");
    std::uint64_t frame = 0;
    double clock = 0, cpu = 0, wall = 0, lastClock = 0;
    int lines = 0;
    // Reading stops at the end or at the first thing that is not a number; the eof check below
    // tells the two apart.
    while (in >> frame >> clock >> cpu >> wall) {
        ++lines;
        EXPECT_EQ(frame, static_cast<std::uint64_t>(lines));
        // Measured times depend on the machine, so CPU time is only held to be not negative and
        // the clock not to run back. The first wall time is the one exact value, 0.
        EXPECT_GE(cpu, 0);
        EXPECT_GE(clock, lastClock);
        if (frame == 1) {
            EXPECT_EQ(wall, 0);
        }
        lastClock = clock;
    }
    EXPECT_EQ(lines, 3);
    EXPECT_TRUE(in.eof()) << "a line that is not four numbers";
}

}  // namespace
