#pragma once
// The device the game shows on: its platform, the screen's size in pixels,
// full screen as the game wants it and as the window has it, and the one
// vibration a phone gives.
#include <optional>
#include <utility>

#include "platform/Input.h"

namespace engine {

class Display {
public:
    Display(RuntimePlatform platform, int width, int height)
        : platform_(platform), width_(width), height_(height) {}

    RuntimePlatform platform() const { return platform_; }
    bool IsMobilePlatform() const {
        return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer;
    }

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // The backend reports the drawable area (the window, or the headless picture).
    void SetScreenSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

    // Full screen as the game wants it: the window follows at the backend's
    // next event pump; `fullscreen()` is the last state asked for or reported.
    void SetFullscreen(bool on) {
        fullscreen_ = on;
        fullscreenRequest_ = on;
    }
    std::optional<bool> TakeFullscreenRequest() { return std::exchange(fullscreenRequest_, std::nullopt); }
    void NoteFullscreen(bool on) { fullscreen_ = on; }
    bool fullscreen() const { return fullscreen_; }

    void Vibrate();

private:
    RuntimePlatform platform_;
    int width_;
    int height_;
    bool fullscreen_ = false;
    std::optional<bool> fullscreenRequest_;
};

}  // namespace engine
