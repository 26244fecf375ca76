/*
 * Checks which paths the GameFramework helpers build from an engine's platform and data folder.
 * The helpers are not handed the engine, so each test must create one, or a GameTestEnv, before
 * calling them and keep it alive until the calls are done.
 */
#include <gtest/gtest.h>

#include "base/GameFramework.h"
#include "data/GameTestEnv.h"
#include "platform/Engine.h"

namespace {

using GF = GameFramework;

struct DocCase {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const DocCase& c, std::ostream* os) { *os << c.dataDir; }
    engine::RuntimePlatform platform;
    const char* dataDir;
    const char* expected;
};

class DocumentsPath : public testing::TestWithParam<DocCase> {};

TEST_P(DocumentsPath, SitsNextToTheDataFolder) {
    engine::EngineConfig config;
    config.platform = GetParam().platform;
    config.dataDir = GetParam().dataDir;
    engine::Engine engine(config);
    EXPECT_EQ(GF::pathForDocumentsFile("notes.txt"), GetParam().expected);
}

// The first two platforms drop the last folder of the path. IPhonePlayer drops two, "Data" and
// "Game.app", and then adds "Documents".
INSTANTIATE_TEST_SUITE_P(SavePaths, DocumentsPath,
                         testing::Values(DocCase{engine::RuntimePlatform::LinuxPlayer,
                                                 "/home/p/.local/darkrooms", "/home/p/.local/notes.txt"},
                                         DocCase{engine::RuntimePlatform::Android, "/storage/app/files",
                                                 "/storage/app/notes.txt"},
                                         DocCase{engine::RuntimePlatform::IPhonePlayer,
                                                 "/var/app/Game.app/Data", "/var/app/Documents/notes.txt"}));

TEST(SavePaths, AnUnsetDataFolderIsTheWorkingFolderNotTheRoot) {
    // Joining an empty folder name with "/Data/" would point at the root of the disk.
    engine::Engine engine(engine::EngineConfig{});
    EXPECT_EQ(GF::SaveFolder(), "./Data/");
    EXPECT_EQ(GF::ReturnHere("SaveData.json"), "./Data/SaveData.json");
}

TEST(SavePaths, JsonStringReadsBesideTheSaveFolder) {
    GameTestEnv env;
    engine::Files::WriteAllText(env.dir / "loose.json", "{\"a\":1}");
    EXPECT_EQ(GF::jsonString("loose.json"), "{\"a\":1}");
    // An absent file gives an empty string, so callers cannot tell it from an empty file.
    EXPECT_EQ(GF::jsonString("absent.json"), "");
}

}  // namespace
