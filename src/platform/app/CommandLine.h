#pragma once
// The game binary's command line: what to run, for how long, with which
// input, and where files go. Parsing never throws; a bad command line comes
// back as a message that names the offending option.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::app {

struct ScreenshotRequest {
    double seconds = 0;  // run time at which the picture is taken
    std::filesystem::path file;
    bool operator==(const ScreenshotRequest&) const = default;
};

struct DataCopyRequest {
    double seconds = 0;  // run time at which the data folder is copied
    std::filesystem::path folder;
    bool operator==(const DataCopyRequest&) const = default;
};

struct CommandLineOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool verbose = false;  // every log line on stderr, not only warnings and errors
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<int> scene;  // opened after the start scene's first frame
    std::optional<std::filesystem::path> replayFile;
    std::optional<std::filesystem::path> recordFile;
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;
    std::vector<ScreenshotRequest> screenshots;
    std::vector<DataCopyRequest> dataCopies;
    std::optional<std::filesystem::path> logFile;
    std::uint64_t seed = 0;
    // "software", "accelerated" or "auto"; unset: the display settings decide.
    std::optional<std::string> renderer;
    std::optional<std::filesystem::path> frameStatsFile;
    // --trace OBJECT:FILE: where the object is drawn, frame by frame.
    std::string traceObject;
    std::optional<std::filesystem::path> traceFile;
    // --draw shots: a headless run draws only the frames its screenshots take.
    bool drawOnlyShots = false;
};

struct CommandLineResult {
    std::optional<CommandLineOptions> options;  // empty when the command line is bad
    std::string error;                          // then: what is wrong, naming the option
};

// `args` excludes the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
CommandLineResult ParseCommandLine(int argc, const char* const* argv);

std::string HelpText(std::string_view program);

}  // namespace engine::app
