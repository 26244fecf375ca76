// Scene files: any bytes are built into objects or refused with a LoadError;
// no other exception, crash or leak.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/app/DemoComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder scratch("scene");
    // Set up on the first input only: the log is silenced and the demo components linked before
    // any scene is built.
    static const std::filesystem::path file = [] {
        engine::Log::SetQuiet(true);
        engine::app::LinkDemoComponents();
        return scratch.path() / "scene.json";
    }();
    {
        // The inner block closes the stream, so all bytes are on disk before the build reads them.
        // Truncating keeps a longer earlier input from leaving a tail.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::EngineConfig config;
    config.assetsDir = DR_SOURCE_ASSETS;
    // A new engine for each input, so no objects carry over.
    engine::Engine engine(config);
    try {
        auto roots = engine::BuildSceneFile(engine, file);
    } catch (const engine::LoadError&) {
    }
    return 0;
}
