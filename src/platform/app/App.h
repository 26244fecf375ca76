#pragma once
// The game binary from a parsed command line to its exit code: files and
// folders, the log, the engine, the backend, the first scenes and the loop.
#include <functional>
#include <memory>

#include "platform/Backend.h"
#include "platform/app/CommandLine.h"

namespace engine::app {

using BackendFactory = std::function<std::unique_ptr<Backend>()>;

// Returns the process exit code (see ExitCode in Runner.h). Messages before
// the log is open go to stderr; after that, to the log.
int RunApp(const CommandLineOptions& options, const BackendFactory& makeBackend);

}  // namespace engine::app
