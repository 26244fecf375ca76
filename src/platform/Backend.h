#pragma once
// A backend connects the engine to the outside: it delivers input, pauses and
// quits, draws the frame and takes screenshots. The game loop
// (platform/app/Runner) drives it; scripts never see it.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Engine;

// How a window reaches the screen. `Auto` takes the graphics card where there
// is one and draws in software where the only OpenGL is itself software (a
// virtual display, a machine without a graphics driver): straight into the
// window is then several times cheaper than through that OpenGL.
enum class RendererChoice { Auto, Software, Accelerated };

struct BackendOptions {
    bool headless = false;  // no window: SDL dummy drivers, offscreen software target
    bool fullscreen = false;
    bool vsync = true;
    RendererChoice renderer = RendererChoice::Auto;
    int windowWidth = 1280;  // output size in pixels
    int windowHeight = 720;
    // The interface's pictures and fills that lie on the world target's pixel
    // grid are blended into it before it is scaled up (the same picture for a
    // fraction of the work); false draws the whole interface after the upscale.
    bool interfaceInTarget = true;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init(Engine& engine, const BackendOptions& options, std::string* error) = 0;
    // Moves the OS's pending events into engine.input(); focus loss and
    // minimise become application pause, the close button a quit request.
    virtual void PumpEvents(Engine& engine) = 0;
    // Draws the current frame (a no-op for backends without output).
    virtual void Present(Engine& engine) = 0;
    // Writes the last drawn frame as PNG.
    virtual bool SaveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) = 0;
    // Seconds from an arbitrary start, for real-time pacing in a window.
    virtual double Now() = 0;
    // The shortest frame a window run should take: a display that paces
    // presents (vsync) needs no more than a little under its refresh; without
    // one the loop sleeps to the frame time instead of spinning.
    virtual double FrameInterval() const { return 1.0 / 60; }
    // The run is over (the engine is shut down): a window disappears at once,
    // before the rest of the exit.
    virtual void BeforeExit() {}
    virtual void Shutdown() {}
};

}  // namespace engine
