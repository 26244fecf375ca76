// Opening the episode-1 room from the start scene, as the title's start button
// does: the scene load, and the room's first frame, in which the main script
// binds the persistent player, places the character, starts the event manager
// (its objects get their saved progress), the stick, the item bar, the diary,
// the fade and the stored options. Together they are the hitch a player sees
// when the room opens. Goal for the first frame: under one 60 Hz frame
// (16.7 ms) with room to spare; the load is reported beside it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/GameFramework.h"
#include "flow/EpisodeMainScripts.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

constexpr int kStartScene = 0;
constexpr int kEpisode1Scene = 2;
constexpr double kFrame = 1.0 / 60;

struct StartedGame {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;

    explicit StartedGame(const std::filesystem::path& data) : dir(data) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        GameFramework::ReleaseManagers();
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{DR_SOURCE_ASSETS, dir});
        std::string error;
        if (!engine->LoadSceneNow(kStartScene, &error)) throw std::runtime_error(error);
        engine->Frame(kFrame);  // the player builds its game
    }
    ~StartedGame() {
        engine.reset();
        GameFramework::ReleaseManagers();
        std::filesystem::remove_all(dir);
    }
};

// range(0): 1 times the scene load too, 0 only the first frame.
void BM_OpenEpisodeRoom(benchmark::State& state) {
    const bool timeLoad = state.range(0) != 0;
    engine::Log::SetQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / ("dr_bench_room_" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh process each time: the menu, diary and player survive scene
        // loads, so reopening in one engine would measure a growing pile of them.
        auto game = std::make_unique<StartedGame>(dir);
        if (timeLoad) state.ResumeTiming();

        std::string error;
        if (!game->engine->LoadSceneNow(kEpisode1Scene, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        if (!timeLoad) state.ResumeTiming();
        game->engine->Frame(kFrame);

        state.PauseTiming();
        if (!game->engine->FindObjectOfType<Ep1MainScript>()) {
            state.SkipWithError("scene 2 has no Ep1MainScript");
            break;
        }
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEpisodeRoom)->ArgName("withLoad")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
