/*
 * Sets up what an ads test runs on: a temporary assets folder, an engine reading it, and a log
 * that stamps each line with game time. TempAssets has to be built before AdScene and outlive it,
 * because its destructor deletes the folder the engine was given. The log sink and quiet flag
 * belong to the whole process, so only one CapturedLog can listen at a time.
 */
#pragma once
// A throwaway assets folder with the ads settings, a build list of two scenes
// (the first carrying the ad controller) and a captured, time-stamped log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace testing_support {

inline constexpr const char* kAdsJson =
    R"({"appId": "ca-app-pub-1111~2222", "unitId": "ca-app-pub-1111/3333"})";

class TempAssets {
public:
    TempAssets() {
        // Outside a running test current_test_info is null, so this can only be built inside a
        // test body or fixture.
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("dr_ads_" + std::to_string(::getpid()) + "_" + std::string(info->test_suite_name()) + "_" +
                 info->name());
        std::filesystem::remove_all(root_);
        Write("settings/build.json", R"({"scenes": ["Room", "Other"]})");
        Write("settings/ads.json", kAdsJson);
        Write(
            "scenes/Room.json",
            R"({"objects": [{"name": "AdController", "components": [{"type": "TestAd"}]}, {"name": "RoomProp"}]})");
        Write("scenes/Other.json", R"({"objects": [{"name": "OtherProp"}]})");
    }
    ~TempAssets() {
        // With an error code a failed removal is ignored; the throwing form would end the process
        // from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& rel, const std::string& text) const {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    void Remove(const std::string& rel) const { std::filesystem::remove(root_ / rel); }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

struct LogLine {
    std::string text;
    double time;
};

// Captures every log line with the game time it was written at.
class CapturedLog {
public:
    // Takes the address of the engine pointer because the log starts before the engine exists. The
    // pointer is read again for each line, and lines written while it is still null get time 0.
    explicit CapturedLog(const engine::Engine* const* engine) {
        engine::Log::SetQuiet(true);
        engine::Log::SetSink([this, engine](std::string_view s) {
            lines.push_back({std::string(s), *engine ? (*engine)->time() : 0.0});
        });
    }
    ~CapturedLog() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    // The sink holds this object's address, so a copy could not take over the capture.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& l : lines) out.push_back(l.text);
        return out;
    }
    std::vector<double> TimesOf(const std::string& text) const {
        std::vector<double> out;
        for (auto& l : lines)
            if (l.text == text) out.push_back(l.time);
        return out;
    }
    size_t Count(const std::string& text) const { return TimesOf(text).size(); }
    void Clear() { lines.clear(); }

    std::vector<LogLine> lines;
};

// An engine on the temporary assets whose log lines carry its game time.
struct AdScene {
    explicit AdScene(const TempAssets& assets) : log(&current), engine(Config(assets)) { current = &engine; }
    static engine::EngineConfig Config(const TempAssets& assets) {
        engine::EngineConfig cfg;
        cfg.assetsDir = assets.root();
        return cfg;
    }
    // Declared in this order on purpose: the log needs the address of current, and it must be
    // listening before the engine is constructed. Destruction runs backwards, so the engine goes
    // while the log still exists.
    engine::Engine* current = nullptr;
    CapturedLog log;
    engine::Engine engine;
};

}  // namespace testing_support
