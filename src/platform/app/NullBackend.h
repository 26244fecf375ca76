#pragma once
// A backend with no window, no SDL and no drawing, for running the loop in
// tests. A test plays the operating system through `onPump` and the clock.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Backend.h"

namespace engine::app {

class NullBackend final : public Backend {
public:
    struct Shot {
        std::filesystem::path file;
        std::uint64_t frame;  // the engine frame shown
    };

    // Called at every PumpEvents with the number of earlier pumps.
    std::function<void(Engine&, std::uint64_t pump)> onPump;
    double clock = 0;  // what Now() reports
    bool failInit = false;
    bool failScreenshots = false;

    std::uint64_t pumps = 0;
    std::uint64_t presents = 0;
    std::vector<Shot> screenshots;
    bool shutDown = false;

    bool Init(Engine& engine, const BackendOptions& options, std::string* error) override;
    void PumpEvents(Engine& engine) override;
    void Present(Engine& engine) override;
    bool SaveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) override;
    double Now() override { return clock; }
    void Shutdown() override { shutDown = true; }
};

}  // namespace engine::app
