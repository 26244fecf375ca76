#pragma once
// SDL events into the engine: the mouse as touch 0 and touch-screen fingers as
// touches 1 and up, in game-area pixels from the bottom-left; keys; focus loss
// and minimising as an application pause (lifting every touch); the close
// button as a quit. A press that starts in a black bar is not a touch. Game
// controllers are opened as they are plugged in and closed as they go; every
// open one plays as the one pad.
#include <SDL.h>

#include <map>

#include "platform/Math.h"
#include "platform/sdl/Letterbox.h"

namespace engine {

class Engine;

// Where the window's points land in the output's pixels (high-DPI windows
// have more pixels than points).
struct WindowGeometry {
    Vector2 windowSize{1280, 720};  // points
    Vector2 outputSize{1280, 720};  // pixels
    GameArea area;

    Vector2 ToOutput(Vector2 windowPoint) const;
};

class SdlInput {
public:
    // What the backend has to do for an event besides the engine's input.
    // Redraw: the window's pixels were lost (uncovered, shown again).
    enum class Request { None, ToggleFullscreen, Relayout, Redraw };

    Request Handle(Engine& engine, const SDL_Event& e, const WindowGeometry& window);
    // Closes every controller opened (before SDL's controller subsystem stops).
    void CloseControllers();
    int controllerCount() const { return static_cast<int>(controllers_.size()); }

private:
    void Controller(Engine& engine, const SDL_Event& e);

    void Finger(Engine& engine, const SDL_TouchFingerEvent& f, Uint32 type, const WindowGeometry& window);

    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger to our touch id
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    Vector2 stick_{};
};

}  // namespace engine
