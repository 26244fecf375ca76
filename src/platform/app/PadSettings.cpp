/*
 * Turns the controller settings file into a table indexed by button, in two stages: a file that
 * cannot be read or lacks the "buttons" object gives the untouched table at once, while a bad
 * entry inside it is skipped with a warning and the loop goes on.
 */
#include "platform/app/PadSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace engine::app {

PadBindings ReadPadBindings(const std::filesystem::path& assetsDir) {
    PadBindings bindings{};
    const auto file = assetsDir / "settings" / "gamepad.json";
    if (!Files::Exists(file)) return bindings;
    const std::string where = file.string() + ": ";
    std::string error;
    auto text = Files::ReadAllText(file, &error);
    if (!text) {
        Log::Warning(where + "cannot read the controller buttons (" + error + "); a controller does nothing");
        return bindings;
    }
    // With exceptions switched off here, malformed JSON comes back as a discarded value, which the
    // next check catches.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("buttons") || !doc["buttons"].is_object()) {
        Log::Warning(where + "not an object with \"buttons\"; a controller does nothing");
        return bindings;
    }
    for (const auto& [name, value] : doc["buttons"].items()) {
        auto button = PadButtonFromName(name);
        // A value that is not a string ends up like an unknown key name.
        auto key = value.is_string() ? KeyFromName(value.get<std::string>()) : std::nullopt;
        if (!button) {
            Log::Warning(where + "\"" + name + "\" is not a controller button; left out");
        } else if (!key || *key == Key::None || *key == Key::Count) {
            Log::Warning(where + "\"" + name + "\" names no key the game knows; left out");
        } else {
            bindings[static_cast<size_t>(*button)] = *key;
        }
    }
    return bindings;
}

}  // namespace engine::app
