#pragma once
// The game binary from a parsed command line to its exit code: files and
// folders, the log, the engine, the backend, the first scenes and the loop.
#include <functional>
#include <memory>

#include "platform/Backend.h"
#include "platform/app/CommandLine.h"

namespace engine::app {

using BackendFactory = std::function<std::unique_ptr<Backend>()>;
// Called once a run is over and all it leaves is on disk (the saves, the
// recording, the log), with the exit code and whether it ran in a window; the
// game binary ends a window run there, letting the process's end take down
// the window and the graphics and sound drivers instead of doing it by hand.
// Returning goes on with the orderly teardown.
using ExitHook = std::function<void(int exitCode, bool window)>;

// Returns the process exit code (see ExitCode in Runner.h). Messages before
// the log is open go to stderr; after that, to the log.
int RunApp(const CommandLineOptions& options, const BackendFactory& makeBackend, const ExitHook& atExit = {});

}  // namespace engine::app
