// What objects that do nothing cost a frame: a room of 40 live sprites and a
// camera, with 3,708 more sprites under inactive props (closed panels, the
// other state of every object), as a window at rest runs it each frame: the
// engine's frame, then the world's draw list and its fingerprint. The
// counter is the cost of one inactive sprite, from the same frame without
// them. Target: at most 0.02 us per inactive sprite a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameHash.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"

namespace {

constexpr int kInactive = 3708;

struct Room {
    engine::Engine e{engine::EngineConfig{}};
    engine::DrawList list;

    explicit Room(int inactive) {
        auto* cam = e.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>()->orthographicSize = 5.625f;
        auto* room = e.CreateObject("Room");
        for (int i = 0; i < 40; ++i)
            e.CreateObject("Live" + std::to_string(i), room)->AddComponent<engine::SpriteRenderer>();
        // Props of 36 sprites each, every prop switched off.
        for (int made = 0, prop = 0; made < inactive; ++prop) {
            auto* p = e.CreateObject("Prop" + std::to_string(prop), room);
            p->SetActive(false);
            for (int i = 0; i < 36 && made < inactive; ++i, ++made)
                e.CreateObject("Part" + std::to_string(i), p)->AddComponent<engine::SpriteRenderer>();
        }
        for (int i = 0; i < 10; ++i) Frame();
    }
    std::uint64_t Frame() {
        e.Frame(1.0 / 60);
        engine::BuildWorldDrawList(e, {320, 180}, list);
        return engine::HashFrame(list, nullptr, nullptr);
    }
};

double SecondsPerFrame(Room& room, int frames) {
    auto start = std::chrono::steady_clock::now();
    std::uint64_t h = 0;
    for (int i = 0; i < frames; ++i) h ^= room.Frame();
    benchmark::DoNotOptimize(h);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_InactiveSprites(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    double bare = 0;
    {
        Room empty(0);
        bare = SecondsPerFrame(empty, 2000);
    }
    Room room(kInactive);
    for (auto _ : state) benchmark::DoNotOptimize(room.Frame());
    double with = SecondsPerFrame(room, 2000);
    state.counters["us/inactive sprite"] = benchmark::Counter((with - bare) * 1e6 / kInactive);
    state.counters["us/frame without them"] = benchmark::Counter(bare * 1e6);
    room.e.Shutdown();
}
BENCHMARK(BM_InactiveSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
