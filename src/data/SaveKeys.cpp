/*
 * Loads one key text per save file from a JSON settings file and looks them up by save file name.
 * Loading is all or nothing, so a SaveKeys that Load returns has a non-empty text for each of the
 * six names.
 */
#include "data/SaveKeys.h"

#include <nlohmann/json.hpp>

#include "base/GameFramework.h"
#include "platform/Files.h"

std::filesystem::path SaveKeys::DefaultFile(const std::filesystem::path& assetsDir) {
    return assetsDir / "settings" / "keys.json";
}

std::optional<SaveKeys> SaveKeys::Load(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SaveKeys> {
        if (error) *error = file.string() + ": " + why;
        return std::nullopt;
    };
    std::string readError;
    auto text = engine::Files::ReadAllText(file, &readError);
    if (!text) return fail("cannot be read");
    // Parsing without exceptions gives a discarded value for malformed text, which then fails the
    // same way as an array would.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    SaveKeys keys;
    for (const std::string* name :
         {&GameFramework::SAVE_JSON_NAME, &GameFramework::SAVE_DIARY_NAME, &GameFramework::SAVE_EVENT_NAME,
          &GameFramework::SAVE_TUTO_NAME, &GameFramework::SAVE_MENU_NAME, &GameFramework::SAVE_PLACE_NAME}) {
        auto it = doc.find(*name);
        if (it == doc.end()) return fail("no key text for \"" + *name + "\"");
        if (!it->is_string() || it->get<std::string>().empty())
            return fail("the key text for \"" + *name + "\" is not a non-empty string");
        keys.keys_[*name] = it->get<std::string>();
    }
    return keys;
}

// Gives null for a name that was not loaded; otherwise the pointer refers into this object's map
// and must not outlive it.
const std::string* SaveKeys::For(const std::string& saveFile) const {
    auto it = keys_.find(saveFile);
    return it == keys_.end() ? nullptr : &it->second;
}
