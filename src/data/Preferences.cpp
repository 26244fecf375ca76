/*
 * Keeps one set of preferences in memory, read from its JSON file at the first call of Current and
 * written back by Save. Beside it stands the JSON text that matches the file, which lets
 * SaveIfChanged skip needless writes. Reading is forgiving: a bad field costs only that field, and
 * a missing or unreadable file gives the defaults.
 */
#include "data/Preferences.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// Empty means not read yet, which is how Current knows to go to the file.
std::optional<Preferences>& Loaded() {
    static std::optional<Preferences> p;
    return p;
}

// The text the file held when it was last read or written.
std::string& OnFile() {
    static std::string text;
    return text;
}

// Without a running engine, or with an empty data path, the file is sought in the working
// directory.
std::filesystem::path FilePath() {
    auto* engine = engine::Engine::CurrentOrNull();
    std::filesystem::path base = engine ? engine->dataPath() : std::filesystem::path();
    if (base.empty()) base = ".";
    return base / Preferences::kFileName;
}

}  // namespace

// The break for NORMAL and any value outside the enum both end at 0.05, that is 20 letters a
// second.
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

// The text is also what changes are detected by, so a field missing here would be neither saved
// nor noticed as changed. Fields after the first two are written only once they hold something;
// negative language and volumes count as unset and are left out.
std::string PreferencesToJson(const Preferences& p) {
    nlohmann::json j{{"textSpeed", static_cast<int>(p.textSpeed)}, {"fullScreen", p.fullScreen}};
    if (p.hintsRead > 0) j["hintsRead"] = p.hintsRead;
    if (!p.hintsSeen.empty()) j["hintsSeen"] = p.hintsSeen;
    if (p.sheetTugs > 0) j["sheetTugs"] = p.sheetTugs;
    if (p.notebookNew) j["notebookNew"] = true;
    if (p.endingBegun) j["endingBegun"] = true;
    if (p.language >= 0) j["language"] = p.language;
    if (p.musicVolume >= 0) j["musicVolume"] = p.musicVolume;
    if (p.effectVolume >= 0) j["effectVolume"] = p.effectVolume;
    return j.dump();
}

namespace {
// {"Episode1": {"cabinet": 2}}: tiers 0 to 2 of each step read so far.
bool ReadSeen(const nlohmann::json& value, std::map<std::string, std::map<std::string, int>>& out) {
    if (!value.is_object()) return false;
    // Filled aside and moved over at the end, so a fault halfway leaves the caller's map as it
    // was.
    std::map<std::string, std::map<std::string, int>> seen;
    for (auto& [room, steps] : value.items()) {
        if (!steps.is_object()) return false;
        for (auto& [step, tier] : steps.items()) {
            if (!tier.is_number_integer() || tier.get<long long>() < 0 || tier.get<long long>() > 2)
                return false;
            seen[room][step] = tier.get<int>();
        }
    }
    out = std::move(seen);
    return true;
}
}  // namespace

// Never fails as a whole: fields that are absent or refused keep their defaults and the good ones
// are still taken. The error string ends up empty when nothing was wrong, and otherwise lists each
// refused key.
Preferences PreferencesFromJson(const std::string& text, std::string* error) {
    Preferences p;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return p;
    }
    std::string problems;
    for (auto& [key, value] : j.items()) {
        // Each branch tests the value along with the key, so a known key with a bad value falls
        // through to the last branch and is reported. Ranges are tested before the cast; a text
        // speed beyond INSTANT never becomes an enum value.
        if (key == "textSpeed" && value.is_number_integer() && value.get<long long>() >= 0 &&
            value.get<long long>() <= static_cast<int>(TextSpeed::INSTANT))
            p.textSpeed = static_cast<TextSpeed>(value.get<int>());
        else if (key == "fullScreen" && value.is_boolean())
            p.fullScreen = value.get<bool>();
        else if (key == "hintsRead" && value.is_number_integer() && value.get<long long>() >= 0 &&
                 value.get<long long>() <= 100000)
            p.hintsRead = value.get<int>();
        else if (key == "hintsSeen" && ReadSeen(value, p.hintsSeen))
            continue;
        else if (key == "sheetTugs" && value.is_number_integer() && value.get<long long>() >= 0 &&
                 value.get<long long>() <= 100)
            p.sheetTugs = value.get<int>();
        else if (key == "notebookNew" && value.is_boolean())
            p.notebookNew = value.get<bool>();
        else if (key == "endingBegun" && value.is_boolean())
            p.endingBegun = value.get<bool>();
        else if (key == "language" && value.is_number_integer() && value.get<long long>() >= 0 &&
                 value.get<long long>() <= 4)
            p.language = value.get<int>();
        else if ((key == "musicVolume" || key == "effectVolume") && value.is_number() &&
                 value.get<double>() >= 0 && value.get<double>() <= 1)
            (key == "musicVolume" ? p.musicVolume : p.effectVolume) = value.get<float>();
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
        // Set even without a file, so that untouched defaults do not cause one to be written.
        OnFile() = PreferencesToJson(*loaded);
        std::filesystem::path file = FilePath();
        if (engine::Files::Exists(file)) {
            std::string readError;
            if (auto text = engine::Files::ReadAllText(file, &readError)) {
                std::string error;
                loaded = PreferencesFromJson(*text, &error);
                // Takes the rewritten text, not the raw one, so that different spacing or field
                // order in the file does not look like a change.
                OnFile() = PreferencesToJson(*loaded);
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
    std::string text = PreferencesToJson(Current());
    if (!engine::Files::WriteAllText(file, text, &error)) {
        engine::Log::Error("cannot write the preferences " + file.string() + ": " + error);
        return false;
    }
    // Updated only after a successful write; after a failed one SaveIfChanged still sees a
    // difference and tries again.
    OnFile() = std::move(text);
    return true;
}

bool Preferences::SaveIfChanged() {
    if (PreferencesToJson(Current()) == OnFile()) return true;
    return Save();
}

// Changes memory only; a save has to follow for the file to lose the marks. Options and the hints
// read stay.
void Preferences::ForgetGameMarks() {
    Preferences& p = Current();
    p.sheetTugs = 0;
    p.notebookNew = false;
    p.endingBegun = false;
}

// The next Current reads the file again, and unsaved changes are lost. References obtained from
// Current earlier must not be used after this.
void Preferences::Forget() {
    Loaded().reset();
}
