// The game binary: reads the command line, then hands over to the engine's app layer.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "framework/GameInfo.h"
#include "platform/app/App.h"
#include "platform/app/CommandLine.h"
#include "platform/app/DemoComponents.h"
#include "platform/app/Runner.h"
#include "platform/sdl/SdlBackend.h"

int main(int argc, char** argv) {
    auto parsed = engine::app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::cerr << "darkrooms: " << parsed.error << "\n";
        return engine::app::kExitUsage;
    }
    const auto& options = *parsed.options;
    if (options.help) {
        std::cout << engine::app::HelpText("darkrooms");
        return engine::app::kExitOk;
    }
    if (options.version) {
        std::cout << GameInfo::Name() << " " << GameInfo::Version() << "\n";
        return engine::app::kExitOk;
    }
    engine::app::LinkDemoComponents();
    // A window run ends as soon as its saves and log are on disk: tearing down
    // the window, the renderer (with a software OpenGL, its threads) and the
    // sound device by hand only delays the exit that frees them anyway.
    auto endWindowRun = [](int exitCode, bool window) {
        if (!window) return;
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(exitCode);
    };
    return engine::app::RunApp(
        options, [] { return engine::CreateSdlBackend(); }, endWindowRun);
}
