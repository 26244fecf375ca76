// The loop in a browser page (see RunLoopInBrowser in Runner.h), and what the
// page asks of the engine: a pause when it is hidden, and its lasting copy of
// the data folder brought up to date after the game has written to it.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/app/Runner.h"
#include "platform/audio/Synth.h"
#include "platform/audio/Wav.h"

extern "C" void engine_page_library();

namespace engine::app {

namespace {

// A stall (a slow device, a tab in the background) is not caught up for
// longer than this: the game goes on from where it was.
constexpr int kMostStepsPerCall = 4;

struct BrowserRun {
    BrowserRun(Engine& e, Backend& b, const RunOptions& o, int c, std::function<void(const RunResult&)> f)
        : engine(e), loop(e, b, o), step(o.step), catchUp(c), ended(std::move(f)) {}
    Engine& engine;
    FrameLoop loop;
    double step;
    int catchUp;
    std::function<void(const RunResult&)> ended;
    double last = -1;  // the clock at the last call (s)
    double due = 0;    // time the clock has made due and no step has taken yet (s)
    unsigned long changesSynced = 0;
    bool shown = false;  // the first frame is on the page
};

BrowserRun* g_run = nullptr;

// The page's script copies the data folder to the browser's lasting storage.
EM_JS(void, SyncDataFolder, (), {
    if (Module["syncData"]) Module["syncData"]();
});

EM_JS(int, PageCatchUp, (), {
    // (No strict comparisons here: this text goes through the C++ tokeniser.)
    var n = Module["catchUp"] | 0;
    return n > 0 ? Math.min(n, 10000) : 0;
});

EM_JS(void, TellPageFirstFrame, (), {
    Module["firstFrameAt"] = performance.now();
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});

// With Module.frameTimes an array, each call's time in the game (ms) is added to it.
EM_JS(int, PageMeasuresFrames, (), { return Array.isArray(Module["frameTimes"]) ? 1 : 0; });
EM_JS(void, TellPageFrameTime, (double ms), { Module["frameTimes"].push(ms); });

EM_JS(void, TellPageEnded, (int exitCode), {
    if (Module["onGameEnded"]) Module["onGameEnded"](exitCode);
});

void SyncIfChanged(BrowserRun& run) {
    const unsigned long changes = Files::ChangeCount();
    if (changes == run.changesSynced) return;
    run.changesSynced = changes;
    SyncDataFolder();
}

void EndRun(BrowserRun* run) {
    emscripten_cancel_main_loop();
    g_run = nullptr;
    RunResult result = run->loop.Finish();
    SyncIfChanged(*run);
    auto ended = std::move(run->ended);
    delete run;
    if (ended) ended(result);
    TellPageEnded(result.exitCode);
}

void BrowserFrame(void* arg) {
    auto* run = static_cast<BrowserRun*>(arg);
    int steps = 0;
    if (run->catchUp > 0) {
        steps = run->catchUp;
    } else {
        const double now = emscripten_get_now() / 1000;
        if (run->last < 0)
            run->due = run->step;  // the first call draws the first frame
        else
            run->due += now - run->last;
        run->last = now;
        run->due = std::min(run->due, kMostStepsPerCall * run->step);
        // A display a hair faster than 60 Hz still takes one step a call.
        steps = static_cast<int>(std::floor(run->due / run->step + 0.05));
        run->due = std::max(0.0, run->due - steps * run->step);
    }
    const double started = emscripten_get_now();
    for (int i = 0; i < steps; ++i) {
        if (!run->loop.Turn(i == steps - 1)) {
            EndRun(run);
            return;
        }
    }
    if (steps > 0 && PageMeasuresFrames()) TellPageFrameTime(emscripten_get_now() - started);
    if (steps > 0 && !run->shown) {
        run->shown = true;
        TellPageFirstFrame();
    }
    SyncIfChanged(*run);
}

}  // namespace

void SynthesiseMissingSounds(const std::filesystem::path& assets) {
    const double started = emscripten_get_now();
    const auto recipes = assets / "sounds", out = assets / "generated" / "sounds";
    int made = 0;
    std::error_code ec;
    if (!std::filesystem::is_directory(recipes, ec)) return;
    std::filesystem::create_directories(out, ec);
    for (const auto& entry : std::filesystem::directory_iterator(recipes, ec)) {
        if (entry.path().extension() != ".txt") continue;
        const auto wav = out / (entry.path().stem().string() + ".wav");
        if (std::filesystem::exists(wav, ec)) continue;
        std::string error;
        auto text = Files::ReadAllText(entry.path(), &error);
        try {
            if (!text) throw SynthError(error);
            SynthRecipe recipe = ParseSynthRecipe(*text, entry.path().string());
            if (!WriteWavFile(wav, RenderSynthRecipe(recipe), recipe.rate, &error)) throw SynthError(error);
            ++made;
        } catch (const SynthError& e) {
            Log::Error(std::string("sound: ") + e.what());
        }
    }
    Log::Write("page: " + std::to_string(made) + " sounds synthesised in " +
               std::to_string(static_cast<int>(emscripten_get_now() - started)) + " ms");
}

void RunLoopInBrowser(Engine& engine, Backend& backend, const RunOptions& options,
                      std::function<void(const RunResult&)> ended) {
    engine_page_library();
    g_run = new BrowserRun(engine, backend, options, PageCatchUp(), std::move(ended));
    // Each animation frame. This throws to the browser through the callers,
    // whose stack frames are then gone.
    emscripten_set_main_loop_arg(BrowserFrame, g_run, 0, 1);
    __builtin_unreachable();
}

}  // namespace engine::app

// The page went out of sight (another tab, the phone's home screen, closing
// it) or came back: the game pauses, and the scripts save at a pause, so the
// lasting copy is brought up to date at once, before the page may be gone.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_hidden(int hidden) {
    using engine::app::g_run;
    if (!g_run) return;
    g_run->engine.SetApplicationPaused(hidden != 0);
    engine::app::SyncIfChanged(*g_run);
}

#endif
