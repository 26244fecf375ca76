#pragma once
// Where the game finds its assets and keeps its writable data by default.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::app {

// The assets folder installed with the game: "assets" beside the binary, or
// "../share/darkrooms/assets" from it; else the source tree's assets folder
// the binary was built from.
std::filesystem::path DefaultAssetsDir();
// The user's application data folder for the game; nullopt (with the reason) when there is none.
std::optional<std::filesystem::path> DefaultDataDir(std::string* error);

}  // namespace engine::app
