/*
 * Reads the app and unit ids for ads from a JSON file. LoadAdSettings fetches the text and hands
 * it to ParseAdSettings, which checks the shape, then for unknown keys, then each id through
 * ReadId. The first problem ends the work: the caller gets nullopt and, if it passed an error
 * string, one message.
 */
#include "ads/AdSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace ads {

namespace {
// Returns false so that a check can report and leave in one statement; a null `error` just drops
// the message.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

bool ReadId(const nlohmann::json& j, const char* key, const std::string& file, std::string& out,
            std::string* error) {
    auto it = j.find(key);
    if (it == j.end()) return Fail(error, file + ": \"" + key + "\" is missing");
    if (!it->is_string())
        return Fail(error, file + ": \"" + key + "\" must be a string, found " + it->type_name());
    out = it->get<std::string>();
    if (out.empty()) return Fail(error, file + ": \"" + key + "\" is empty");
    return true;
}
}  // namespace

std::optional<AdSettings> ParseAdSettings(const std::string& text, const std::string& fileName,
                                          std::string* error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Fail(error, fileName + ": not valid JSON");
        return std::nullopt;
    }
    if (!j.is_object()) {
        Fail(error, fileName + ": expected an object with \"appId\" and \"unitId\"");
        return std::nullopt;
    }
    // Runs before the ids are read, so a misspelt "appID" is reported as unknown rather than as a
    // missing "appId".
    for (auto& [key, value] : j.items())
        if (key != "appId" && key != "unitId") {
            Fail(error, fileName + ": unknown setting \"" + key + "\"");
            return std::nullopt;
        }
    AdSettings s;
    // || stops at the first bad id, so its message is not overwritten by the second.
    if (!ReadId(j, "appId", fileName, s.appId, error) || !ReadId(j, "unitId", fileName, s.unitId, error))
        return std::nullopt;
    return s;
}

std::optional<AdSettings> LoadAdSettings(const std::filesystem::path& file, std::string* error) {
    std::string readError;
    auto text = engine::Files::ReadAllText(file, &readError);
    if (!text) {
        Fail(error, readError.empty() ? file.string() + ": cannot be read" : readError);
        return std::nullopt;
    }
    return ParseAdSettings(*text, file.string(), error);
}

std::filesystem::path AdSettingsPath(const std::filesystem::path& assetsDir) {
    return assetsDir / "settings" / "ads.json";
}

}  // namespace ads
