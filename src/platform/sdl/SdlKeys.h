#pragma once
// SDL key codes to the engine's keys; nullopt for keys the game ignores.
#include <SDL.h>

#include <optional>

#include "platform/Input.h"

namespace engine {

std::optional<Key> KeyFromSdl(SDL_Keycode code);

}  // namespace engine
