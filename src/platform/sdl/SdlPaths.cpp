// The user's data folder as SDL names it for this platform.
#include <SDL.h>

#include <memory>

#include "platform/app/Paths.h"

namespace engine::app {

std::optional<std::filesystem::path> DefaultDataDir(std::string* error) {
    std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("darkrooms", "DarkRooms"), SDL_free);
    if (!path) {
        if (error) *error = std::string("no application data folder: ") + SDL_GetError();
        return std::nullopt;
    }
    return std::filesystem::path(path.get());
}

}  // namespace engine::app
