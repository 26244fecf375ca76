#include "platform/app/App.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/app/DisplaySettings.h"
#include "platform/app/NumberText.h"
#include "platform/app/PadSettings.h"
#include "platform/app/Paths.h"
#include "platform/app/ReplayPlayer.h"
#include "platform/app/ReplayRecorder.h"
#include "platform/app/Runner.h"
#include "platform/audio/AudioMixer.h"

namespace engine::app {

namespace {

// For faults found before the log is open. Passing the code through lets a caller report and
// return in one statement.
int Refuse(const std::string& message, int code) {
    std::cerr << "darkrooms: " << message << "\n";
    return code;
}

// Whether `path` is `folder` or lies under it (a copy of the folder into it would never end).
bool InsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    // weakly_canonical resolves links and ".." and accepts a path whose last parts do not exist
    // yet, as a copy's target may not. The error code keeps both calls from throwing on file
    // system errors.
    auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    auto f = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    // Compares whole path components, not characters, so /data2 is not taken to be inside /data.
    auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    // A folder written with a trailing slash ends in an empty component. For "/data/" against
    // "/data/x" the mismatch stops at that component, and it still counts as inside.
    return fi == f.end() || (std::next(fi) == f.end() && fi->empty());
}

// Opens the start scene, or with --scene N and no usable start scene, scene N
// itself; false when neither opens.
bool OpenFirstScene(Engine& engine, const CommandLineOptions& options, RunOptions& run) {
    std::string error;
    if (engine.LoadSceneNow(0, &error)) {
        // Set only on this path. When the start scene fails and the requested scene is opened
        // directly below, there is nothing left to switch to.
        run.sceneAfterFirstFrame = options.scene;
        return true;
    }
    // Scene 0 is the start scene that has just failed, so asking for it offers no other scene to
    // try.
    if (!options.scene || *options.scene == 0) {
        Log::Error("no start scene: " + error);
        return false;
    }
    Log::Warning("no start scene (" + error + "); opening scene " + std::to_string(*options.scene) +
                 " directly");
    std::string sceneError;
    if (engine.LoadSceneNow(*options.scene, &sceneError)) return true;
    Log::Error("cannot open scene " + std::to_string(*options.scene) + ": " + sceneError);
    return false;
}

// Everything one run holds, in the order it is made (and unmade in reverse).
struct AppRun {
    CommandLineOptions options;
    ExitHook atExit;
    std::optional<ReplayPlayer> replay;
    struct LogCloser {
        bool open = false;
        ~LogCloser() {
            if (open) Log::CloseFile();
        }
    } logCloser;
    std::ofstream recordOut;
    std::optional<ReplayRecorder> recorder;
    std::optional<Engine> engine;
    std::ofstream statsOut;
    std::ofstream traceOut;
    std::unique_ptr<Backend> backend;
    RunOptions run;
};

}  // namespace

int RunApp(const CommandLineOptions& commandLine, const BackendFactory& makeBackend,
           const ExitHook& exitHook) {
    // What the run holds lives on the heap, not on this stack: a page's loop
    // outlives this call (see RunLoopInBrowser).
    auto owned = std::make_unique<AppRun>();
    AppRun& st = *owned;
    st.options = commandLine;
    st.atExit = exitHook;
    const CommandLineOptions& options = st.options;
    [[maybe_unused]] const ExitHook& atExit = st.atExit;
    std::optional<ReplayPlayer>& replay = st.replay;
    if (options.replayFile) {
        auto parsed = LoadReplayFile(*options.replayFile);
        if (!parsed.replay) return Refuse(parsed.error, kExitUsage);
        replay.emplace(std::move(*parsed.replay));
    }
    if (options.drawOnlyShots && !options.headless)
        return Refuse("--draw shots needs --headless: a window shows every frame", kExitUsage);
    if (options.headless && !options.frames && !options.seconds && !(replay && replay->replay().HasQuit()))
        return Refuse("a headless run needs an end: --frames N, --seconds S, or a replay with a quit line",
                      kExitUsage);

    std::filesystem::path assets;
    if (options.assetsDir) {
        if (!Files::IsDirectory(*options.assetsDir))
            return Refuse("--assets: " + options.assetsDir->string() + " is not a folder", kExitUsage);
        assets = *options.assetsDir;
    } else {
        assets = DefaultAssetsDir();
    }

    std::filesystem::path data;
    if (options.dataDir) {
        data = *options.dataDir;
    } else {
        std::string err;
        auto d = DefaultDataDir(&err);
        if (!d) return Refuse(err, kExitFailure);
        data = *d;
    }
    if (std::string err; !Files::CreateDirectory(data, &err))
        return Refuse("cannot create the data folder " + data.string() + ": " + err, kExitFailure);

    for (const DataCopyRequest& copy : options.dataCopies)
        if (InsideFolder(copy.folder, data))
            return Refuse(
                "--copy-data: " + copy.folder.string() + " is inside the data folder " + data.string(),
                kExitUsage);

    auto logFile = options.logFile ? *options.logFile : data / "log.txt";
    Log::SetVerbose(options.verbose);
    if (!Log::OpenFile(logFile)) return Refuse("cannot write the log " + logFile.string(), kExitFailure);
    st.logCloser.open = true;

    std::ofstream& recordOut = st.recordOut;
    std::optional<ReplayRecorder>& recorder = st.recorder;
    if (options.recordFile) {
        recordOut.open(*options.recordFile, std::ios::binary | std::ios::trunc);
        if (!recordOut) {
            Log::Error("cannot write the recording " + options.recordFile->string());
            return kExitFailure;
        }
        // Line by line, so a crash keeps what was played up to it.
        recorder.emplace([&recordOut](const std::string& line) { recordOut << line << '\n' << std::flush; });
    }

#ifdef __EMSCRIPTEN__
    SynthesiseMissingSounds(assets);
#endif
    EngineConfig config;
    config.assetsDir = assets;
    config.dataDir = data;
    config.seed = options.seed;
    config.platform = RuntimePlatform::LinuxPlayer;
#ifdef __EMSCRIPTEN__
    config.canQuit = false;
#endif
    Engine& engine = st.engine.emplace(config);
    engine.input().SetPadBindings(ReadPadBindings(assets));

    std::ofstream& statsOut = st.statsOut;
    if (options.frameStatsFile) {
        statsOut.open(*options.frameStatsFile, std::ios::binary | std::ios::trunc);
        if (!statsOut) {
            Log::Error("cannot write the frame statistics " + options.frameStatsFile->string());
            return kExitFailure;
        }
    }

    std::ofstream& traceOut = st.traceOut;
    if (options.traceFile) {
        traceOut.open(*options.traceFile, std::ios::binary | std::ios::trunc);
        if (!traceOut) {
            Log::Error("cannot write the trace " + options.traceFile->string());
            return kExitFailure;
        }
    }

    std::unique_ptr<Backend>& backend = st.backend;
    backend = makeBackend();
    BackendOptions backendOptions;
    backendOptions.headless = options.headless;
    const DisplaySettings display = ReadDisplaySettings(assets);
    backendOptions.vsync = display.vsync;
    backendOptions.renderer = display.renderer;
    if (options.renderer)
        backendOptions.renderer = ParseRendererChoice(*options.renderer).value_or(display.renderer);
    if (std::string err; !backend->Init(engine, backendOptions, &err)) {
        Log::Error("cannot start: " + err);
        backend->Shutdown();
        return kExitFailure;
    }
    Log::Write("engine: assets " + assets.string() + ", data " + data.string());
    // A window opens the sound device before its first frame: opening it (or
    // finding there is none) takes milliseconds that would otherwise stall the
    // frame that opens a room and starts its music.
    if (!options.headless) AudioMixer::Get().Open();

    RunOptions& run = st.run;
    // A replay plays the same in a window as headless: the same fixed steps, shown in real time.
    run.fixedStep = options.headless || replay.has_value();
    run.paced = !options.headless && replay.has_value();
#ifdef __EMSCRIPTEN__
    // A page always takes fixed steps, paced by the browser's animation frames.
    run.fixedStep = true;
    run.paced = false;
#endif
    run.frames = options.frames;
    run.seconds = options.seconds;
    run.screenshots = options.screenshots;
    run.dataCopies = options.dataCopies;
    run.drawOnlyShots = options.drawOnlyShots;
    run.replay = replay ? &*replay : nullptr;
    run.recorder = recorder ? &*recorder : nullptr;
    run.frameStats = options.frameStatsFile ? &statsOut : nullptr;
    run.trace = options.traceFile ? &traceOut : nullptr;
    run.traceObject = options.traceObject;
    if (!OpenFirstScene(engine, options, run)) {
        engine.Shutdown();
        backend->Shutdown();
        return kExitNoScene;
    }

    // Once the loop has run the scripts' quit callbacks, the saves are on disk.
    auto finish = [&](const RunResult& result) {
        AudioMixer::Get().DetachForExit();
        backend->BeforeExit();
        int exitCode = result.exitCode;
        if (recorder) {
            recordOut.close();
            if (recordOut.fail()) {
                Log::Error("cannot write the recording " + options.recordFile->string());
                if (exitCode == kExitOk) exitCode = kExitFailure;
            }
        }
        if (options.frameStatsFile) {
            statsOut.close();
            if (statsOut.fail()) {
                Log::Error("cannot write the frame statistics " + options.frameStatsFile->string());
                if (exitCode == kExitOk) exitCode = kExitFailure;
            }
        }
        if (options.traceFile) {
            traceOut.close();
            if (traceOut.fail()) {
                Log::Error("cannot write the trace " + options.traceFile->string());
                if (exitCode == kExitOk) exitCode = kExitFailure;
            }
        }
        Log::Write("engine: quit after " + std::to_string(result.frames) + " frames (" +
                   FormatNumber(result.runTime, 3) + " s), exit code " + std::to_string(exitCode));
        if (!Log::CloseFile() && exitCode == kExitOk) exitCode = kExitFailure;
#ifndef __EMSCRIPTEN__  // a page has no process to end: it shows the last frame and stays
        if (atExit) atExit(exitCode, !options.headless);
#endif
        backend->Shutdown();
        return exitCode;
    };
#ifdef __EMSCRIPTEN__
    // The page calls the loop back once per animation frame; the run ends in
    // `finish` as everywhere. The page keeps what the run holds to its end.
    static_cast<void>(owned.release());
    RunLoopInBrowser(engine, *backend, run, [finish](const RunResult& result) { finish(result); });
#else
    return finish(RunLoop(engine, *backend, run));
#endif
}

}  // namespace engine::app
