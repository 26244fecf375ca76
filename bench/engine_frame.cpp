// One headless frame of a busy generated scene: 500 objects, 200 trigger
// colliders of which a quarter sweep back and forth so contacts start and end,
// and 100 routines waiting seconds and frames. Target: under 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"

namespace {

// Sweeps its object along x, so it passes over its neighbours' colliders.
struct Sweeper : engine::Component {
    float origin = 0, amplitude = 3, speed = 2;
    void FixedUpdate() override {
        auto p = transform().localPosition;
        p.x = origin + amplitude * std::sin(static_cast<float>(engine().time()) * speed);
        transform().localPosition = p;
    }
};

struct ContactCounter : engine::Component {
    long* contacts = nullptr;
    void OnTriggerEnter2D(engine::Collider2D*) override { ++*contacts; }
    void OnTriggerExit2D(engine::Collider2D*) override { ++*contacts; }
};

struct Waiter : engine::Component {
    double seconds = 0.1;
    int frames = 2;
    long* resumes = nullptr;
    void Start() override { StartRoutine(Loop()); }
    engine::Routine Loop() {
        while (true) {
            co_await engine::WaitForSeconds(seconds);
            ++*resumes;
            for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
            ++*resumes;
        }
    }
};

struct Spinner : engine::Component {
    void Update() override { transform().localEulerAngles.z += 90 * engine().deltaTime(); }
};

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine e{engine::EngineConfig{}};
    long contacts = 0, resumes = 0;
    // 20 rooms of 25 objects; each room: 10 colliders (some sweeping), 5 routines, the rest plain or
    // spinning.
    int colliders = 0, routines = 0, objects = 0;
    for (int room = 0; room < 20; ++room) {
        auto* r = e.CreateObject("Room" + std::to_string(room));
        r->transform.localPosition = {room * 20.f, 0, 0};
        ++objects;
        for (int i = 0; i < 24; ++i, ++objects) {
            auto* o = e.CreateObject("Thing" + std::to_string(i), r);
            o->transform.localPosition = {static_cast<float>(i % 8) * 1.5f, static_cast<float>(i / 8) * 1.5f,
                                          0};
            if (i < 10) {
                auto* box = o->AddComponent<engine::BoxCollider2D>();
                box->size = {1, 1};
                o->AddComponent<ContactCounter>()->contacts = &contacts;
                ++colliders;
                if (i % 4 == 0) {
                    auto* s = o->AddComponent<Sweeper>();
                    s->origin = o->transform.localPosition.x;
                    s->speed = 1.5f + static_cast<float>(i) * 0.1f;
                }
            } else if (i < 15) {
                auto* w = o->AddComponent<Waiter>();
                w->seconds = 0.05 + 0.01 * (i - 10);
                w->frames = 1 + (i % 3);
                w->resumes = &resumes;
                ++routines;
            } else if (i % 2 == 0) {
                o->AddComponent<Spinner>();
            }
        }
    }
    if (objects != 500 || colliders != 200 || routines != 100)
        state.SkipWithError("scene is not the intended size");
    for (int i = 0; i < 120; ++i) e.Frame(1.0 / 60);  // past the first frames' Start calls
    contacts = resumes = 0;
    for (auto _ : state) e.Frame(1.0 / 60);
    state.counters["contacts/frame"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations()));
    state.counters["resumes/frame"] =
        benchmark::Counter(static_cast<double>(resumes) / static_cast<double>(state.iterations()));
    e.Shutdown();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
