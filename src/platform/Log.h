#pragma once
// The log: every line goes to the log file once it is opened; warnings and
// errors also go to stderr, and so do plain lines while no file is open or
// when the run is verbose. Lines the game quotes (e.g. save markers) are
// written exactly as given.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine::Log {

void Write(std::string_view line);    // exactly as given
void Warning(std::string_view line);  // "warning: ..."
void Error(std::string_view line);    // "error: ..."

bool OpenFile(const std::filesystem::path& file);
// False when any line could not be written to the file since it was opened
// (said once on stderr when it happens). A line that cannot be written (a
// full disk) may be lost; the file is tried again with every later line.
bool CloseFile();
// Silences stderr (the file still gets every line); tests use it for noisy fixtures.
void SetQuiet(bool quiet);
// Plain lines on stderr as well as in the file (--verbose).
void SetVerbose(bool verbose);
// Every line written, for tests; nullptr to remove.
void SetSink(std::function<void(std::string_view)> sink);

}  // namespace engine::Log
