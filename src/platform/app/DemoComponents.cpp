/*
 * Turns engine callbacks into log lines that start with "demo: ", and moves an object in physics
 * steps. Tick logging runs as a routine begun once from Start, while input logging polls the
 * engine's input state in every Update. The components hold no shared state, so each can be used
 * without the others.
 */
#include "platform/app/DemoComponents.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "platform/app/NumberText.h"

namespace engine::app {

ENGINE_REGISTER(DemoMover, Component, .Field("velocity", &DemoMover::velocity))
ENGINE_REGISTER(DemoTriggerLogger, Component)
ENGINE_REGISTER(DemoTicker, Component,
                .Field("interval", &DemoTicker::interval)
                    .Field("count", &DemoTicker::count)
                    .Field("frames", &DemoTicker::frames))
ENGINE_REGISTER(DemoInputLogger, Component)

void LinkDemoComponents() {}

void DemoMover::FixedUpdate() {
    // Scaling by the fixed step makes velocity a per-second value: (1, 0) with a step of 0.02 s
    // moves 0.02 units per call.
    transform().Translate(Vector3(velocity * engine().fixedDeltaTime()));
}

void DemoTriggerLogger::OnTriggerEnter2D(Collider2D* other) {
    Log::Write("demo: trigger enter " + other->gameObject()->name);
}

void DemoTriggerLogger::OnTriggerExit2D(Collider2D* other) {
    Log::Write("demo: trigger exit " + other->gameObject()->name);
}

void DemoTicker::Start() {
    StartRoutine(Tick(), "Tick");
}

Routine DemoTicker::Tick() {
    // A count of zero or less logs no tick and goes straight to the frame wait.
    for (int i = 1; i <= count; ++i) {
        co_await WaitForSeconds(interval);
        Log::Write("demo: tick " + std::to_string(i));
    }
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    Log::Write("demo: ticks done");
}

void DemoInputLogger::Update() {
    const InputState& in = engine().input();
    for (const Touch& t : in.touches()) {
        const char* phase = t.phase == TouchPhase::Began   ? "began"
                            : t.phase == TouchPhase::Ended ? "ended"
                                                           : nullptr;
        // Moved, stationary and canceled touches leave the phase null and are not logged.
        if (!phase) continue;
        Log::Write("demo: touch " + std::to_string(t.fingerId) + " " + phase + " " +
                   FormatNumber(t.position.x, 1) + " " + FormatNumber(t.position.y, 1));
    }
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        Key k = static_cast<Key>(i);
        // Two separate tests, so a key pressed and released within one frame logs both lines, down
        // first.
        if (in.GetKeyDown(k)) Log::Write("demo: key down " + KeyName(k));
        if (in.GetKeyUp(k)) Log::Write("demo: key up " + KeyName(k));
    }
}

void DemoInputLogger::OnApplicationPause(bool paused) {
    Log::Write(paused ? "demo: pause" : "demo: resume");
}

void DemoInputLogger::OnApplicationQuit() {
    Log::Write("demo: quit");
}

}  // namespace engine::app
