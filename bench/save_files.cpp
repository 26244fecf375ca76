// Saving and loading all six save files of a game in progress, through the
// same calls pause, quit and start-up use.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/GameFramework.h"
#include "data/CDataMgr.h"
#include "data/COptionMgr.h"
#include "data/GamePlayer.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

using GF = GameFramework;

// Set-up shared by the three benchmarks. Each one builds its Game before the timing loop, so
// neither engine start-up nor clean-up is measured.
struct Game {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    GamePlayer* player = nullptr;

    Game() {
        engine::Log::SetQuiet(true);
        // The process id keeps two benchmark runs at the same time out of each other's folder.
        // Within one process the path repeats, so it is emptied first.
        dir = std::filesystem::temp_directory_path() / ("dr_bench_save_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        GF::ReleaseManagers();
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{DR_SOURCE_ASSETS, dir});
        // nlohmann turns a braced list into an object only when every element is a pair starting
        // with a string. The extra braces around {"type", "ItemManager"} therefore make a one-key
        // object, and "components" becomes an array of two objects.
        nlohmann::json scene = {{"objects",
                                 {{{"name", "Player"},
                                   {"components",
                                    {{{"type", "ItemManager"}},
                                     {{"type", "GamePlayer"},
                                      {"fields",
                                       {{"ItemMgr", "Player#ItemManager"},
                                        {"_ep1EventCount", 24},
                                        {"_ep2EventCount", 24}}}}}}}}}};
        engine::Files::WriteAllText(dir / "bench_scene.json", scene.dump());
        std::string error;
        if (!engine->LoadSceneFile(dir / "bench_scene.json", 0, &error)) throw std::runtime_error(error);
        engine->Frame(1.0 / 60);
        // Borrowed from the engine's scene, so it is valid only until the engine is reset.
        player = engine->Find("Player")->GetComponent<GamePlayer>();
        // Some progress, so the files are not all zeros.
        for (int k = 0; k < 24; k += 3) player->SaveEvent(k, EPISODE::EPISODE_1, k);
        player->MyDiarys[7] = true;
        player->mk_placeData = 2;
    }
    ~Game() {
        // Reset by hand because members are destroyed only after this body, which would leave the
        // engine running down after the managers and its data folder had gone.
        engine.reset();
        GF::ReleaseManagers();
        std::filesystem::remove_all(dir);
    }
};

void SaveSixFiles(benchmark::State& state) {
    Game game;
    for (auto _ : state) GF::g_kDataMgr().SaveAll();
}
BENCHMARK(SaveSixFiles)->Unit(benchmark::kMicrosecond);

void LoadSixFiles(benchmark::State& state) {
    Game game;
    auto& data = GF::g_kDataMgr();
    // Puts the files in place once, untimed, so that every pass reads the same saved progress.
    data.SaveAll();
    for (auto _ : state) {
        // A plain & evaluates all six loads even when one returns false; && would stop there and
        // time fewer files.
        bool all = data.LoadJsonData() & data.LoadDiaryData() & data.LoadEventData() & data.LoadTutoData() &
                   data.LoadMenuData() & data.LoadPlaceData();
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(LoadSixFiles)->Unit(benchmark::kMicrosecond);

void SaveAndLoadSixFiles(benchmark::State& state) {
    Game game;
    auto& data = GF::g_kDataMgr();
    for (auto _ : state) {
        // Each pass reads back the files it has just written.
        data.SaveAll();
        bool all = data.LoadJsonData() & data.LoadDiaryData() & data.LoadEventData() & data.LoadTutoData() &
                   data.LoadMenuData() & data.LoadPlaceData();
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(SaveAndLoadSixFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
