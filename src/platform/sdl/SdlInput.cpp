/*
 * Turns one SDL event at a time into calls on the engine's InputState, and returns a request when
 * the window itself needs work. Mouse and finger positions are brought to output pixels first,
 * tested against the game area on a press, then converted with ToGame. mouseDown_ and fingers_
 * remember the presses that were accepted, so the moves and release of a refused press are
 * dropped. Losing focus clears both.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/Engine.h"
#include "platform/sdl/SdlKeys.h"

namespace engine {

// A window size of zero gives a factor of 1 instead of a division by zero. With a 1280x720 window
// on a 2560x1440 output both factors are 2, so the point (100, 50) becomes (200, 100).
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
                    // With the press forgotten, the button's later release finds mouseDown_ false
                    // and sends no second TouchUp.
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
            // Auto-repeat is dropped, so a held F11 switches fullscreen once and not over and
            // over.
            if (e.key.repeat) break;
            if (auto k = KeyFromSdl(e.key.keysym.sym)) in.KeyDown(*k);
            if (e.key.keysym.sym == SDLK_F11) return Request::ToggleFullscreen;
            break;
        case SDL_KEYUP:
            if (auto k = KeyFromSdl(e.key.keysym.sym)) in.KeyUp(*k);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can report a touch as mouse events too. Those are skipped here because the
            // finger events already carry the touch, and one finger would otherwise count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                break;
            if (Vector2 p = mouse(e.button.x, e.button.y); w.area.Contains(p)) {
                mouseDown_ = true;
                in.TouchDown(0, w.area.ToGame(p));
            }
            break;
        case SDL_MOUSEMOTION:
            // No Contains test here: a drag that began inside the game area is still followed when
            // it leaves it.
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
        default:
            break;
    }
    return Request::None;
}

void SdlInput::Finger(Engine& engine, const SDL_TouchFingerEvent& f, Uint32 type, const WindowGeometry& w) {
    InputState& in = engine.input();
    // Finger positions are 0..1 across the window.
    Vector2 p{f.x * w.outputSize.x, f.y * w.outputSize.y};
    auto it = fingers_.find(f.fingerId);
    if (type == SDL_FINGERDOWN) {
        if (it != fingers_.end() || !w.area.Contains(p)) return;
        // The lowest free id is taken: with 1 and 3 in use, a new finger gets 2.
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
    // No entry means the finger went down in a black bar or was cleared by a focus loss.
    if (it == fingers_.end()) return;
    if (type == SDL_FINGERMOTION) {
        in.TouchMove(it->second, w.area.ToGame(p));
    } else {
        in.TouchUp(it->second, w.area.ToGame(p));
        fingers_.erase(it);
    }
}

}  // namespace engine
