#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "platform/Engine.h"

namespace engine {

namespace {

// First version: sets SDL up and writes blank frames; drawing comes with the renderer.
class SdlBackend final : public Backend {
public:
    ~SdlBackend() override { Shutdown(); }

    bool Init(Engine& engine, const BackendOptions& options, std::string* error) override {
        options_ = options;
        if (options.headless) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            if (error) *error = std::string("cannot start SDL: ") + SDL_GetError();
            return false;
        }
        started_ = true;
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, options.windowWidth, options.windowHeight, 32, SDL_PIXELFORMAT_RGBA32);
        if (!frame_) {
            if (error) *error = std::string("cannot create the frame: ") + SDL_GetError();
            return false;
        }
        engine.SetScreenSize(options.windowWidth, options.windowHeight);
        return true;
    }

    void PumpEvents(Engine& engine) override {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) engine.Quit(0);
    }

    void Present(Engine&) override { SDL_FillRect(frame_, nullptr, SDL_MapRGBA(frame_->format, 0, 0, 0, 255)); }

    bool SaveScreenshot(Engine&, const std::filesystem::path& file, std::string* error) override {
        if (IMG_SavePNG(frame_, file.string().c_str()) != 0) {
            if (error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
            return false;
        }
        return true;
    }

    double Now() override { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

    void Shutdown() override {
        if (frame_) SDL_FreeSurface(frame_);
        frame_ = nullptr;
        if (started_) SDL_Quit();
        started_ = false;
    }

private:
    BackendOptions options_;
    SDL_Surface* frame_ = nullptr;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
