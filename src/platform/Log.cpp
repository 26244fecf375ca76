#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine::Log {

namespace {
struct State {
    std::unique_ptr<std::ofstream> file;
    std::function<void(std::string_view)> sink;
    bool quiet = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Write(std::string_view line) {
    auto& s = S();
    if (!s.quiet) {
        std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
        std::cerr.put('\n');
    }
    if (s.file) {
        s.file->write(line.data(), static_cast<std::streamsize>(line.size()));
        s.file->put('\n');
        s.file->flush();
    }
    if (s.sink) s.sink(line);
}

void Warning(std::string_view line) {
    Write("warning: " + std::string(line));
}
void Error(std::string_view line) {
    Write("error: " + std::string(line));
}

bool OpenFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto f = std::make_unique<std::ofstream>(file, std::ios::binary | std::ios::trunc);
    if (!*f) return false;
    S().file = std::move(f);
    return true;
}

void CloseFile() {
    S().file.reset();
}
void SetQuiet(bool quiet) {
    S().quiet = quiet;
}
void SetSink(std::function<void(std::string_view)> sink) {
    S().sink = std::move(sink);
}

}  // namespace engine::Log
