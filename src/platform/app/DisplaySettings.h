#pragma once
// The display settings of the game (assets/settings/display.json): how a
// window reaches the screen. The command line can override them per run.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/Backend.h"

namespace engine::app {

struct DisplaySettings {
    RendererChoice renderer = RendererChoice::Auto;
    bool vsync = true;
};

// "software", "accelerated" or "auto"; nothing for any other text.
std::optional<RendererChoice> ParseRendererChoice(std::string_view name);

// A missing file gives the defaults quietly; a broken one logs what is wrong
// with it and gives the defaults.
DisplaySettings ReadDisplaySettings(const std::filesystem::path& assetsDir);

}  // namespace engine::app
