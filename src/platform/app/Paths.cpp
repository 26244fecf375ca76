/*
 * Finds the default assets folder from the running binary's location, and the default data folder
 * through SDL.
 */
#include "platform/app/Paths.h"

#include <SDL.h>

#include <memory>

namespace engine::app {

namespace {
// The error_code overload reports a failed lookup as false instead of throwing.
bool HasBuildList(const std::filesystem::path& assets) {
    std::error_code ec;
    return std::filesystem::is_regular_file(assets / "settings" / "build.json", ec);
}
}  // namespace

std::filesystem::path DefaultAssetsDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto dir = exe.parent_path();
        // The folder beside the binary wins. A binary in /usr/bin otherwise tries
        // /usr/share/darkrooms/assets.
        for (auto candidate : {dir / "assets", dir / ".." / "share" / "darkrooms" / "assets"})
            if (HasBuildList(candidate)) return candidate.lexically_normal();
    }
    return DR_SOURCE_ASSETS;
}

std::optional<std::filesystem::path> DefaultDataDir(std::string* error) {
    // SDL allocates this string, so the pointer frees it with SDL_free on every return.
    std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("darkrooms", "DarkRooms"), SDL_free);
    if (!path) {
        if (error) *error = std::string("no application data folder: ") + SDL_GetError();
        return std::nullopt;
    }
    return std::filesystem::path(path.get());
}

}  // namespace engine::app
