/*
 * Reads the renderer and vsync choices from a JSON file under the assets folder. Every failure
 * ends in a usable DisplaySettings, so callers have no error to handle.
 */
#include "platform/app/DisplaySettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"

namespace engine::app {

// The match is exact and case-sensitive: "Auto" gives nothing.
std::optional<RendererChoice> ParseRendererChoice(std::string_view name) {
    if (name == "auto") return RendererChoice::Auto;
    if (name == "software") return RendererChoice::Software;
    if (name == "accelerated") return RendererChoice::Accelerated;
    return std::nullopt;
}

DisplaySettings ReadDisplaySettings(const std::filesystem::path& assetsDir) {
    DisplaySettings s;
    auto file = assetsDir / "settings" / "display.json";
    if (!Files::Exists(file)) return s;
    std::string error;
    auto text = Files::ReadAllText(file, &error);
    if (!text) {
        Log::Warning(file.string() + ": cannot read the display settings (" + error +
                     "); using the defaults");
        return s;
    }
    try {
        auto j = nlohmann::json::parse(*text);
        // Thrown so that the handler below reports it just as it does the parser's own syntax and
        // type errors.
        if (!j.is_object()) throw std::runtime_error("the file must hold one object");
        if (j.contains("renderer")) {
            auto name = j.at("renderer").get<std::string>();
            auto choice = ParseRendererChoice(name);
            if (!choice)
                throw std::runtime_error("\"renderer\" is \"" + name +
                                         "\", not software, accelerated or auto");
            s.renderer = *choice;
        }
        if (j.contains("vsync")) s.vsync = j.at("vsync").get<bool>();
    } catch (const std::exception& e) {
        Log::Warning(file.string() + ": " + e.what() + "; using the default display settings");
        // Returns a fresh object, not `s`: a valid "renderer" may already be stored when a bad
        // "vsync" throws, and a file must apply whole or not at all.
        return DisplaySettings{};
    }
    return s;
}

}  // namespace engine::app
