/*
 * Turns SDL events into calls on the engine's input state, pausing or quitting the engine where an
 * event calls for it. Handle takes one event at a time, passes finger and controller events to
 * their own helpers, and returns a request when the window itself needs work. Pointer positions
 * are first brought to output pixels, then tested against the game area and converted to its
 * coordinates. What is held is remembered between events, so a move or release counts only after a
 * press that was accepted.
 */
#include "platform/sdl/SdlInput.h"

#include <optional>

#include "platform/Engine.h"
#include "platform/sdl/SdlKeys.h"

namespace engine {

// Scales each axis by its own pixels-per-point ratio: with a 1280x720 window and a 2560x1440
// output, (100, 50) becomes (200, 100). A window size of zero or less falls back to a factor of 1,
// which avoids a division by zero.
Vector2 WindowGeometry::ToOutput(Vector2 p) const {
    float sx = windowSize.x > 0 ? outputSize.x / windowSize.x : 1.f;
    float sy = windowSize.y > 0 ? outputSize.y / windowSize.y : 1.f;
    return {p.x * sx, p.y * sy};
}

SdlInput::Request SdlInput::Handle(Engine& engine, const SDL_Event& e, const WindowGeometry& w) {
    InputState& in = engine.input();
    auto mouse = [&](int x, int y) { return w.ToOutput({static_cast<float>(x), static_cast<float>(y)}); };
    switch (e.type) {
        case SDL_QUIT:
            engine.Quit(0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Nothing stays held while the player is away.
                    in.ReleaseAll();
                    // Forgetting the press here means the button-up or finger-up that arrives
                    // later is ignored, so a touch already lifted is not lifted twice. A finger
                    // still resting on the screen stays ignored until it goes down again.
                    mouseDown_ = false;
                    fingers_.clear();
                    engine.SetApplicationPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    engine.SetApplicationPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    return Request::Relayout;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    return Request::Redraw;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped before the F11 test too; otherwise holding the key would keep
            // flipping fullscreen.
            if (e.key.repeat) break;
            if (auto k = KeyFromSdl(e.key.keysym.sym)) in.KeyDown(*k);
            if (e.key.keysym.sym == SDLK_F11) return Request::ToggleFullscreen;
            break;
        case SDL_KEYUP:
            if (auto k = KeyFromSdl(e.key.keysym.sym)) in.KeyUp(*k);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under SDL_TOUCH_MOUSEID. Skipping those
            // keeps one finger from arriving both as touch 0 and as its own touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                break;
            if (Vector2 p = mouse(e.button.x, e.button.y); w.area.Contains(p)) {
                mouseDown_ = true;
                in.TouchDown(0, w.area.ToGame(p));
            }
            break;
        case SDL_MOUSEMOTION:
            // There is no area test here: a drag that began inside the game area goes on over the
            // black bars, so its coordinates may lie outside the area.
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                in.TouchMove(0, w.area.ToGame(mouse(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (mouseDown_ && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = false;
                in.TouchUp(0, w.area.ToGame(mouse(e.button.x, e.button.y)));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(engine, e.tfinger, e.type, w);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            Controller(engine, e);
            break;
        default:
            break;
    }
    return Request::None;
}

namespace {
// Buttons without a counterpart give nullopt, and the caller then ignores the event.
std::optional<PadButton> PadFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DPadRight;
        default:
            return std::nullopt;
    }
}
}  // namespace

void SdlInput::Controller(Engine& engine, const SDL_Event& e) {
    InputState& in = engine.input();
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is the device's index here, its instance id in every other event.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // SDL hands back the same reference-counted pad when a device is opened again. If
                // the id is already in the map, this close gives up only the extra reference and
                // the stored pad stays open.
                if (!controllers_.emplace(id, pad).second) SDL_GameControllerClose(pad);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                // Nothing stays held by a pad that is gone.
                in.ReleasePad();
                // Without this, the next event for one axis would send the departed pad's old
                // value for the other.
                stick_ = {};
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = PadFromSdl(e.cbutton.button))
                e.type == SDL_CONTROLLERBUTTONDOWN ? in.PadDown(*b) : in.PadUp(*b);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // Full deflection, 32767, becomes 1, and 16384 becomes about 0.5.
            const float v = static_cast<float>(e.caxis.value) / 32767.f;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stick_.x = v;
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stick_.y = -v;  // SDL's y grows downwards
            else
                break;
            // Each event carries a single axis, so stick_ keeps the other one and both are sent
            // together. Other axes leave the switch before this point.
            in.PadStick(stick_);
            break;
        }
        default:
            break;
    }
}

// Clearing the map after closing leaves no dangling pointers, and a second call does nothing.
void SdlInput::CloseControllers() {
    for (auto& entry : controllers_) SDL_GameControllerClose(entry.second);
    controllers_.clear();
}

void SdlInput::Finger(Engine& engine, const SDL_TouchFingerEvent& f, Uint32 type, const WindowGeometry& w) {
    InputState& in = engine.input();
    // Finger positions are 0..1 across the window.
    Vector2 p{f.x * w.outputSize.x, f.y * w.outputSize.y};
    auto it = fingers_.find(f.fingerId);
    if (type == SDL_FINGERDOWN) {
        // A rejected finger is not recorded, so its later motion and lift are dropped by the
        // lookup below, even if it slides into the game area.
        if (it != fingers_.end() || !w.area.Contains(p)) return;
        // Takes the lowest free id: with 1 and 2 held, lifting 1 makes the next finger 1 again,
        // while 2 keeps its number.
        int id = 1;  // 0 is the mouse
        auto taken = [&](int candidate) {
            for (auto& entry : fingers_)
                if (entry.second == candidate) return true;
            return false;
        };
        while (taken(id)) ++id;
        fingers_[f.fingerId] = id;
        in.TouchDown(id, w.area.ToGame(p));
        return;
    }
    if (it == fingers_.end()) return;
    if (type == SDL_FINGERMOTION) {
        in.TouchMove(it->second, w.area.ToGame(p));
    } else {
        // The lift is sent wherever the finger ends up, black bars included, and before the erase,
        // which invalidates the iterator and frees the id for reuse.
        in.TouchUp(it->second, w.area.ToGame(p));
        fingers_.erase(it);
    }
}

}  // namespace engine
