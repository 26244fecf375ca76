/*
 * Gives a test its own run of the game: a new data folder, released managers, forgotten
 * preferences and an engine over them. A test usually plants save files, builds objects, runs
 * frames, then checks the log or the files under the Data folder. Managers, preferences and the
 * log sink are shared by the whole process, so two of these must not be alive at once.
 */
#pragma once
// A fresh engine over a temporary data folder, with fresh managers and the
// log captured, for tests of the game's framework, saves and texts.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameFramework.h"
#include "data/CDataMgr.h"
#include "data/Preferences.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

class GameTestEnv {
public:
    explicit GameTestEnv(std::filesystem::path assets = DR_SOURCE_ASSETS) {
        // The counter separates environments made one after another in a process, as tests looping
        // over cases do; the process id separates test programs running side by side.
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("dr_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        GameFramework::ReleaseManagers();
        Preferences::Forget();  // a new data folder has none yet
        engine::Log::SetQuiet(true);
        // Set before the engine is made, so its start-up lines are captured too.
        engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
        engine::EngineConfig config;
        config.assetsDir = std::move(assets);
        config.dataDir = dir;
        engine = std::make_unique<engine::Engine>(config);
    }
    ~GameTestEnv() {
        // The engine goes first, so that anything logged during its teardown still reaches a live
        // log. The sink holds this object's address and must be cleared before the members are
        // destroyed.
        engine.reset();
        GameFramework::ReleaseManagers();
        Preferences::Forget();
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    GameTestEnv(const GameTestEnv&) = delete;
    GameTestEnv& operator=(const GameTestEnv&) = delete;

    // Builds objects from scene-file JSON into the open scene, with callbacks.
    std::vector<engine::GameObject*> Build(const std::vector<nlohmann::json>& objects) {
        std::string error;
        auto file = dir / "fixture_scene.json";
        engine::Files::WriteAllText(file, nlohmann::json{{"objects", nlohmann::json(objects)}}.dump());
        if (!engine->LoadSceneFile(file, 99, &error)) throw std::runtime_error("fixture scene: " + error);
        // Returns the roots the engine has after the load; they are not matched up with the list
        // passed in.
        std::vector<engine::GameObject*> out;
        for (auto* r : engine->Roots()) out.push_back(r);
        lastError = error;
        return out;
    }

    // A new process over the same data folder, as after a kill: the old engine
    // goes without quit callbacks, the managers start fresh.
    void Restart() {
        // Pointers to objects of the old engine are dead after this. The log is kept, so counts
        // still include lines from before the restart.
        engine.reset();
        GameFramework::ReleaseManagers();
        engine::EngineConfig config;
        config.assetsDir = DR_SOURCE_ASSETS;
        config.dataDir = dir;
        engine = std::make_unique<engine::Engine>(config);
    }

    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine->Frame(dt);
    }

    std::filesystem::path SaveDir() const { return dir / "Data"; }
    std::filesystem::path SavePath(const std::string& name) const { return SaveDir() / name; }
    bool Saved(const std::string& name) const { return std::filesystem::exists(SavePath(name)); }
    // A missing file gives a marker text instead of an error, so a failed comparison shows the
    // reason.
    std::string Raw(const std::string& name) const {
        auto t = engine::Files::ReadAllText(SavePath(name));
        return t ? *t : std::string("<missing>");
    }
    void WriteRaw(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(SaveDir());
        engine::Files::WriteAllText(SavePath(name), text);
    }
    // The deciphered text of a save file, with the game's own key for it.
    std::string Plain(const std::string& name) {
        // Keys go by file name. No key, an undecipherable file and a good one give three different
        // texts.
        const std::string* key = GameFramework::g_kDataMgr().KeyFor(name);
        if (!key) return "<no key>";
        auto p = GameFramework::Decrypt(Raw(name), *key);
        return p ? *p : std::string("<unreadable>");
    }
    void WritePlain(const std::string& name, const std::string& plain) {
        // The name must be one the data manager has a key for, as the result is used unchecked.
        WriteRaw(name, GameFramework::Encrypt(plain, *GameFramework::g_kDataMgr().KeyFor(name)));
    }

    // Counts whole lines that are equal, unlike LogMentions, which looks for parts.
    size_t Count(std::string_view line) const {
        return static_cast<size_t>(std::count(log.begin(), log.end(), std::string(line)));
    }
    bool LogMentions(std::string_view a, std::string_view b = {}) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            // Both parts must be in the same line. An empty b is found in any line, so leaving it
            // out adds no condition.
            return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        });
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> log;
    std::string lastError;
};

// The start scene's player object, with small event counts.
inline nlohmann::json PlayerObject(int ep1 = 2, int ep2 = 1, int place = 0) {
    // ItemMgr refers to the ItemManager on this same object by its name, so renaming the object
    // means changing that text as well.
    return {{"name", "Player"},
            {"components",
             {{{"type", "ItemManager"}},
              {{"type", "GamePlayer"},
               {"fields",
                {{"ItemMgr", "Player#ItemManager"},
                 {"_ep1EventCount", ep1},
                 {"_ep2EventCount", ep2},
                 {"mk_placeData", place}}}}}}};
}
