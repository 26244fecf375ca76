#pragma once
// The game loop. Each frame: the backend's events, the replay's events that
// are due, one engine frame, drawing (with drawOnlyShots, only when a
// screenshot is due), then the screenshots and data copies that are due.
//
// Run time counts every turn of the loop, paused or not. Headless runs step it
// by a fixed 1/60 s so the same replay and data give the same run; so does a
// replay in a window, at the clock's pace. Other window runs follow the real
// clock, with long frames (a stall, a breakpoint) cut short so the game never
// jumps far ahead.
//
// The browser cannot be held in a loop: it calls the page back once per
// animation frame, so the loop is also a FrameLoop taking one turn at a time.
//
// The loop ends when the engine is asked to quit (a script, the window's close
// button, a replay's quit line), after --frames or --seconds, or when a replay
// line cannot be played. Every ending is an application quit: the scripts get
// their quit callbacks and the scene is torn down (Engine::Shutdown).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"

namespace engine {
class Backend;
class Engine;
}  // namespace engine

namespace engine::app {

class ReplayPlayer;
class ReplayRecorder;

enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1,       // could not start, or a file could not be written (or copied)
    kExitUsage = 2,         // bad command line or replay file
    kExitReplayFailed = 3,  // a replay line could not be played
    kExitNoScene = 4,       // no scene could be opened
};

struct RunOptions {
    bool fixedStep = true;  // headless, or a replay: every frame is `step` long
    // Fixed steps shown at the clock's pace (a replay in a window): frames
    // shorter than minFrameTime wait, as a window run's do.
    bool paced = false;
    double step = 1.0 / 60;
    double maxFrameTime = 0.1;  // window runs: longer frames count as this
    // Window runs: frames shorter than this wait; unset, the backend's FrameInterval().
    std::optional<double> minFrameTime;
    std::optional<std::uint64_t> frames;  // end after this many frames
    std::optional<double> seconds;        // end once this much run time has passed
    std::vector<ScreenshotRequest> screenshots;
    // The engine's data folder copied after the frame that reaches each time
    // (the saves as a pause wrote them, say); a copy that fails fails the run.
    std::vector<DataCopyRequest> dataCopies;
    // Headless runs: draw only the frames a screenshot takes. Drawing changes
    // no game state, so the run is the same; a long replay just costs less.
    bool drawOnlyShots = false;
    ReplayPlayer* replay = nullptr;
    ReplayRecorder* recorder = nullptr;
    std::optional<int> sceneAfterFirstFrame;
    // When set, one line per presented frame: its number, the steady clock
    // when it was on screen (s), and the process CPU time (all threads) and
    // wall time since the frame before (ms; for the first frame the CPU time
    // since the process started, and no wall time).
    std::ostream* frameStats = nullptr;
    // When set, one line per frame: where `traceObject` (a name or a path)
    // is drawn on the screen (FrameLoop::TraceDrawn).
    std::ostream* trace = nullptr;
    std::string traceObject;
};

struct RunResult {
    int exitCode = kExitOk;
    std::uint64_t frames = 0;  // turns of the loop
    double runTime = 0;
};

class FrameStatsWriter;
class UndrawnPainter;

// The loop one turn at a time: Turn() until it returns false, then Finish().
class FrameLoop {
public:
    FrameLoop(Engine& engine, Backend& backend, const RunOptions& options);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One turn: events, one engine frame, drawing, the screenshots and data
    // copies due. False once the run is over (nothing was run then). With
    // `draw` false the frame is laid out but not drawn, unless a screenshot
    // is due (a page catching up on a replay shows only its last frame).
    bool Turn(bool draw = true);
    // After the last turn: reports what was not done, shuts the engine down.
    RunResult Finish();
    const RunResult& progress() const { return r_; }
    const RunOptions& options() const { return o_; }

private:
    bool End();
    void TraceDrawn(std::ostream& out, const std::string& name, std::uint64_t frame) const;

    Engine& engine_;
    Backend& backend_;
    RunOptions o_;
    RunResult r_;
    std::vector<ScreenshotRequest> shots_;
    std::vector<DataCopyRequest> copies_;
    size_t nextShot_ = 0, nextCopy_ = 0;
    bool replayFailed_ = false, shotFailed_ = false, over_ = false;
    bool sceneRequested_;
    double last_, beat_;  // the clock at the last frame; when the next may start (clock pacing)
    double minFrameTime_;
    std::unique_ptr<FrameStatsWriter> stats_;
    std::unique_ptr<UndrawnPainter> undrawn_;
};

RunResult RunLoop(Engine& engine, Backend& backend, const RunOptions& options);

// The browser's loop: the page calls back once per animation frame, and each
// call takes as many fixed steps as the clock has made due (none at a
// faster display, a few after a slow frame), so the game runs at the same
// 1/60 s steps as everywhere else. A page that sets Module.catchUp to N
// takes N steps a call as fast as they go, drawing only the last (a long
// replay checked in a browser). Never returns to the caller, whose stack the
// browser drops: what the run uses must not live there. `ended` gets the
// result when the run is over.
// A page packs the sounds' recipes (assets/sounds/NAME.txt) rather than the
// sounds, which are many times larger: each missing one is synthesised into
// assets/generated/sounds/NAME.wav before the run, as the build does.
void SynthesiseMissingSounds(const std::filesystem::path& assets);

[[noreturn]] void RunLoopInBrowser(Engine& engine, Backend& backend, const RunOptions& options,
                                   std::function<void(const RunResult&)> ended);

}  // namespace engine::app
