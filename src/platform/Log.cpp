/*
 * Sends log lines to stderr, the open log file and a sink, all through Put and one shared State.
 * Write, Warning and Error only choose the prefix and whether the terminal should see the line.
 * Opening a file resets the failure flag that CloseFile later reports.
 */
#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine::Log {

namespace {
struct State {
    std::unique_ptr<std::ofstream> file;
    std::filesystem::path path;
    bool failed = false;  // a line could not be written to the file
    std::function<void(std::string_view)> sink;
    bool quiet = false;
    bool verbose = false;
};
// Created on first use, so logging also works while other files' static objects are being built.
State& S() {
    static State s;
    return s;
}
}  // namespace

namespace {
void Put(std::string_view line, bool toTerminal) {
    auto& s = S();
    if (toTerminal && !s.quiet) {
        std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
        std::cerr.put('\n');
    }
    if (s.file) {
        // A full disk costs at most the lines it refuses, not the rest of the
        // run's: the stream is cleared and every later line tried again.
        s.file->write(line.data(), static_cast<std::streamsize>(line.size()));
        s.file->put('\n');
        // Flushing after each line makes a failed write show up here, at the line that caused it,
        // and leaves little behind in the buffer if the program dies.
        s.file->flush();
        if (!*s.file) {
            s.file->clear();
            if (!s.failed) {
                s.failed = true;
                std::cerr
                    << "error: cannot write the log " << s.path.string()
                    << " (is the disk full?); the game goes on, the lines that cannot be written are lost\n";
            }
        }
    }
    // The sink gets the line even when stderr is quiet or the file refused it.
    if (s.sink) s.sink(line);
}
}  // namespace

void Write(std::string_view line) {
    Put(line, S().verbose || !S().file);
}

void Warning(std::string_view line) {
    Put("warning: " + std::string(line), true);
}
void Error(std::string_view line) {
    Put("error: " + std::string(line), true);
}

bool OpenFile(const std::filesystem::path& file) {
    // The error code is not examined: a directory that cannot be made shows up as a file that
    // cannot be opened.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto f = std::make_unique<std::ofstream>(file, std::ios::binary | std::ios::trunc);
    if (!*f) return false;
    // Replaced only after the new file has opened, so a failed call leaves the current log in use.
    S().file = std::move(f);
    S().path = file;
    S().failed = false;
    return true;
}

bool CloseFile() {
    auto& s = S();
    if (s.file) {
        // Closing can itself fail while writing out buffered data, hence the check after it.
        s.file->close();
        if (s.file->fail() && !s.failed) {
            s.failed = true;
            std::cerr << "error: cannot write the log " << s.path.string() << "\n";
        }
        s.file.reset();
    }
    return !s.failed;
}
void SetQuiet(bool quiet) {
    S().quiet = quiet;
}
void SetVerbose(bool verbose) {
    S().verbose = verbose;
}
void SetSink(std::function<void(std::string_view)> sink) {
    S().sink = std::move(sink);
}

}  // namespace engine::Log
