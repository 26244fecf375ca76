// Feeds arbitrary bytes to the load path of each of the six save files. The
// first byte picks the file; the second picks whether the rest is the file
// text as stored or plain text that is enciphered first, so that the JSON and
// number readers behind the cipher get exercised too. Each input starts from
// an empty save folder: what a rejected input set aside must not pile up and
// slow every later one. Seeds: scripts/make_save_seeds.py.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "ScratchFolder.h"
#include "base/GameFramework.h"
#include "data/CDataMgr.h"
#include "data/GamePlayer.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

engine::Engine& FuzzEngine() {
    // Declared first, so that it goes after the engine that uses it.
    static const fuzz::ScratchFolder scratch("save");
    static std::unique_ptr<engine::Engine> engine = [] {
        engine::Log::SetQuiet(true);
        auto dir = scratch.path();
        std::filesystem::create_directories(dir / "Data");
        return std::make_unique<engine::Engine>(engine::EngineConfig{DR_SOURCE_ASSETS, dir});
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    auto& engine = FuzzEngine();
    using GF = GameFramework;
    const std::string* names[] = {&GF::SAVE_JSON_NAME, &GF::SAVE_DIARY_NAME, &GF::SAVE_EVENT_NAME,
                                  &GF::SAVE_TUTO_NAME, &GF::SAVE_MENU_NAME,  &GF::SAVE_PLACE_NAME};
    const std::string& name = *names[data[0] % 6];
    std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
    auto& mgr = GF::g_kDataMgr();
    std::error_code ec;
    std::filesystem::remove_all(engine.dataPath() / "Data", ec);
    std::filesystem::create_directories(engine.dataPath() / "Data", ec);
    if (data[1] & 1) body = GF::Encrypt(body, *mgr.KeyFor(name));
    engine::Files::WriteAllText(engine.dataPath() / "Data" / name, body);
    switch (data[0] % 6) {
        case 0:
            mgr.LoadJsonData();
            break;
        case 1:
            mgr.LoadDiaryData();
            break;
        case 2:
            mgr.LoadEventData();
            break;
        case 3:
            mgr.LoadTutoData();
            break;
        case 4:
            mgr.LoadMenuData();
            break;
        default:
            mgr.LoadPlaceData();
            break;
    }
    return 0;
}
