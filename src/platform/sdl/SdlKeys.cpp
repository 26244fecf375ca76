/*
 * Maps SDL key codes to the engine's Key, by offset for letters and digits and by a switch for the
 * rest. The offsets rely on Key listing A to Z and Alpha0 to Alpha9 without gaps, in SDL's order.
 */
#include "platform/sdl/SdlKeys.h"

namespace engine {

std::optional<Key> KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    // SDL puts keypad 0 after keypad 9, so it needs its own case below. Keypad 3 is Alpha1 + 2,
    // which is Alpha3.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDLK_KP_1));
    switch (code) {
        case SDLK_KP_0:
            return Key::Alpha0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // the phone's back key
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_F11:
            return Key::F11;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
