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
// The loop ends when the engine is asked to quit (a script, the window's close
// button, a replay's quit line), after --frames or --seconds, or when a replay
// line cannot be played. Every ending is an application quit: the scripts get
// their quit callbacks and the scene is torn down (Engine::Shutdown).
#include <cstdint>
#include <filesystem>
#include <iosfwd>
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
};

struct RunResult {
    int exitCode = kExitOk;
    std::uint64_t frames = 0;  // turns of the loop
    double runTime = 0;
};

RunResult RunLoop(Engine& engine, Backend& backend, const RunOptions& options);

}  // namespace engine::app
