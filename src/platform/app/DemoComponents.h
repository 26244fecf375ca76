#pragma once
// Small engine-level demo scripts used by the EngineDemo scene, the runner's
// tests and the frame benchmark. Nothing here belongs to the game.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine::app {

// The demo types register from this file's static initialisers; calling this
// makes sure the linker keeps them in a binary that names none of them.
void LinkDemoComponents();

// Moves its object at a fixed velocity (units per second) on every physics step.
class DemoMover : public Component {
public:
    Vector2 velocity{1, 0};
    void FixedUpdate() override;
};

// Logs "demo: trigger enter <other>" and "demo: trigger exit <other>".
class DemoTriggerLogger : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};

// A routine that logs "demo: tick N" every `interval` seconds, `count` times,
// then waits `frames` frames and logs "demo: ticks done".
class DemoTicker : public Component {
public:
    float interval = 1;
    int count = 3;
    int frames = 2;
    void Start() override;

private:
    Routine Tick();
};

// Logs the input and the application events the scripts receive:
// "demo: touch 0 began 640 360", "demo: touch 0 ended 700 360",
// "demo: key down Space", "demo: pause", "demo: resume", "demo: quit".
class DemoInputLogger : public Component {
public:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace engine::app
