#include "data/Preferences.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

std::optional<Preferences>& Loaded() {
    static std::optional<Preferences> p;
    return p;
}

std::filesystem::path FilePath() {
    auto* engine = engine::Engine::CurrentOrNull();
    std::filesystem::path base = engine ? engine->dataPath() : std::filesystem::path();
    if (base.empty()) base = ".";
    return base / Preferences::kFileName;
}

}  // namespace

double Preferences::LetterSeconds() const {
    switch (textSpeed) {
        case TextSpeed::SLOW:
            return 0.08;
        case TextSpeed::FAST:
            return 0.025;
        case TextSpeed::INSTANT:
            return 0;
        case TextSpeed::NORMAL:
            break;
    }
    return 0.05;
}

std::string PreferencesToJson(const Preferences& p) {
    return nlohmann::json{{"textSpeed", static_cast<int>(p.textSpeed)}, {"fullScreen", p.fullScreen}}.dump();
}

Preferences PreferencesFromJson(const std::string& text, std::string* error) {
    Preferences p;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return p;
    }
    std::string problems;
    for (auto& [key, value] : j.items()) {
        if (key == "textSpeed" && value.is_number_integer() && value.get<long long>() >= 0 &&
            value.get<long long>() <= static_cast<int>(TextSpeed::INSTANT))
            p.textSpeed = static_cast<TextSpeed>(value.get<int>());
        else if (key == "fullScreen" && value.is_boolean())
            p.fullScreen = value.get<bool>();
        else
            problems += (problems.empty() ? "" : ", ") + ("\"" + key + "\" is unknown or out of range");
    }
    if (error) *error = problems;
    return p;
}

Preferences& Preferences::Current() {
    auto& loaded = Loaded();
    if (!loaded) {
        loaded = Preferences{};
        std::filesystem::path file = FilePath();
        if (engine::Files::Exists(file)) {
            std::string readError;
            if (auto text = engine::Files::ReadAllText(file, &readError)) {
                std::string error;
                loaded = PreferencesFromJson(*text, &error);
                if (!error.empty())
                    engine::Log::Warning(file.string() + ": " + error + "; using the defaults there");
            } else {
                engine::Log::Warning(readError);
            }
        }
    }
    return *loaded;
}

bool Preferences::Save() {
    std::string error;
    std::filesystem::path file = FilePath();
    if (!engine::Files::WriteAllText(file, PreferencesToJson(Current()), &error)) {
        engine::Log::Error("cannot write the preferences " + file.string() + ": " + error);
        return false;
    }
    return true;
}

void Preferences::Forget() {
    Loaded().reset();
}
