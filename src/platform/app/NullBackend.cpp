/*
 * Plays a display backend in memory: each pump and present only raises a counter, and a screenshot
 * becomes a list entry pairing the file with the engine's frame count.
 */
#include "platform/app/NullBackend.h"

#include "platform/Engine.h"

namespace engine::app {

bool NullBackend::Init(Engine& engine, const BackendOptions& options, std::string* error) {
    if (failInit) {
        if (error) *error = "the null backend was told to fail";
        return false;
    }
    engine.display().SetScreenSize(options.windowWidth, options.windowHeight);
    return true;
}

void NullBackend::PumpEvents(Engine& engine) {
    if (onPump) onPump(engine, pumps);
    // Counted after the callback, so the first call sees pump 0.
    ++pumps;
}

void NullBackend::Present(Engine&) {
    ++presents;
}

bool NullBackend::SaveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) {
    if (failScreenshots) {
        if (error) *error = "cannot write " + file.string() + ": the null backend was told to fail";
        return false;
    }
    screenshots.push_back({file, engine.frameCount()});
    return true;
}

}  // namespace engine::app
