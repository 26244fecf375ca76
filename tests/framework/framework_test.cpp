/*
 * Checks the base that the rest of the game stands on: the singleton managers, the framework's
 * search for the persistent player, the release helpers and the values of the enumerations. Tests
 * that need a player build a scene first and then call Initialize, because that call is what looks
 * the player up. Afterwards they take the player away, release the framework or load another
 * scene, and check what is still held. The managers are reached through static accessors, so a
 * test works on the same instance as the game code it calls.
 */
#include <gtest/gtest.h>

#include "data/COptionMgr.h"
#include "data/CSoundMgr.h"
#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "framework/CFramework.h"
#include "framework/CSceneMgr.h"
#include "framework/MainScripts.h"
#include "platform/Reflect.h"
#include "platform/Registry.h"

namespace {

using GF = GameFramework;

// A manager of the test's own, so that releasing it does not disturb a real one. Its value shows
// whether an instance is fresh.
class ProbeManager : public Singleton<ProbeManager> {
public:
    int value = 0;
};

TEST(Singleton, OneInstanceUntilReleased) {
    ProbeManager& a = ProbeManager::GetInstance();
    a.value = 5;
    EXPECT_EQ(&ProbeManager::GetInstance(), &a);
    ProbeManager::ReleaseInstance();
    // Compares the value and not the address, since a new instance may be placed where the old one
    // was. A 0 in place of 5 proves that it is new.
    EXPECT_EQ(ProbeManager::GetInstance().value, 0);
    ProbeManager::ReleaseInstance();
}

TEST(Singleton, TheFiveAccessorsAreStable) {
    GameTestEnv env;
    EXPECT_EQ(&GF::g_kFramework(), &GF::g_kFramework());
    EXPECT_EQ(&GF::g_kDataMgr(), &GF::g_kDataMgr());
    EXPECT_EQ(&GF::g_kOptionMgr(), &GF::g_kOptionMgr());
    EXPECT_EQ(&GF::g_kSceneMgr(), &GF::g_kSceneMgr());
    EXPECT_EQ(&GF::g_kSoundMgr(), &GF::g_kSoundMgr());
    // Serves as a mark on the old instance: after ReleaseManagers the accessor must give a new one
    // with the default value.
    GF::g_kDataMgr().isReset = true;
    GF::ReleaseManagers();
    EXPECT_FALSE(GF::g_kDataMgr().isReset);
}

TEST(CFramework, FindsThePlayerAndMakesItPersistent) {
    GameTestEnv env;
    env.Build({PlayerObject()});
    auto& fw = GF::g_kFramework();
    // The player is already in the scene, but asking for it does not search; Initialize does.
    EXPECT_EQ(fw.GetMainPlayer(), nullptr);
    EXPECT_TRUE(fw.Initialize());
    ASSERT_NE(fw.GetMainPlayer(), nullptr);
    EXPECT_TRUE(env.engine->IsPersistent(fw.GetMainPlayer()->gameObject()));
    GamePlayer* first = fw.GetMainPlayer();

    // A second call neither searches again nor takes another player.
    env.engine->FindByPath("Player")->name = "Renamed";
    // The first player was renamed just above, so a second search by name would find this one and
    // the test would notice.
    env.engine->CreateObject("Player")->AddComponent<GamePlayer>();
    // False here means "already initialized", the same result as for a missing player;
    // IsInitialized tells the two apart.
    EXPECT_FALSE(fw.Initialize());
    EXPECT_EQ(fw.GetMainPlayer(), first);

    // The player survives a scene load.
    env.Build({});
    EXPECT_EQ(fw.GetMainPlayer(), first);
}

TEST(CFramework, WithoutAPlayerStaysUninitializedAndTriesAgain) {
    GameTestEnv env;
    auto& fw = GF::g_kFramework();
    env.engine->CreateObject("Player");  // no GamePlayer on it
    EXPECT_FALSE(fw.Initialize());
    EXPECT_FALSE(fw.IsInitialized());
    EXPECT_TRUE(env.LogMentions("has no GamePlayer"));
    // Replaces the scene that held the bare object. The failed attempt must leave nothing behind
    // that stops this one.
    env.Build({PlayerObject()});
    EXPECT_TRUE(fw.Initialize());
    EXPECT_TRUE(fw.IsInitialized());
}

TEST(CFramework, EmptiesWhenThePlayerObjectIsGone) {
    GameTestEnv env;
    env.Build({PlayerObject()});
    GF::g_kFramework().Initialize();
    env.engine->Destroy(env.engine->FindByPath("Player"));
    // The destroyed object is looked for only after a frame has run, so the removal has been
    // carried out.
    env.Frames(1);
    EXPECT_EQ(GF::g_kFramework().GetMainPlayer(), nullptr);
}

TEST(CFramework, ReleaseOfAnUninitializedFrameworkLeavesTheSceneManager) {
    GameTestEnv env;
    GF::g_kSceneMgr().Initialize();
    // Release reports success even with nothing to release, but then it must not take the scene
    // manager down. Once the framework is initialized, the same call below releases both.
    EXPECT_TRUE(GF::g_kFramework().Release());
    EXPECT_TRUE(GF::g_kSceneMgr().IsInitialized());

    env.Build({PlayerObject()});
    GF::g_kFramework().Initialize();
    EXPECT_TRUE(GF::g_kFramework().Release());
    EXPECT_FALSE(GF::g_kFramework().IsInitialized());
    EXPECT_FALSE(GF::g_kSceneMgr().IsInitialized());
    EXPECT_TRUE(GF::g_kFramework().Update());
}

// Counts in a variable of the test, because the script itself is deleted by the call under test
// and could not be asked afterwards.
class CountingScript : public MainScripts {
public:
    explicit CountingScript(int* releases) : releases_(releases) {}
    void Release() override { ++*releases_; }

private:
    int* releases_;
};

TEST(SafeDeleteRelease, ReleasesOnceAndAlwaysEmpties) {
    int releases = 0;
    std::unique_ptr<MainScripts> slot = std::make_unique<CountingScript>(&releases);
    GF::SAFE_DELETE_RELEASE(slot);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(slot, nullptr);
    // The slot is empty by now, so this call must neither fail nor count: releases stays at 1.
    GF::SAFE_DELETE_RELEASE(slot);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(slot, nullptr);
}

TEST(Isptr, TellsLiveFromEmpty) {
    GameTestEnv env;
    auto* o = env.engine->CreateObject("A");
    EXPECT_TRUE(GF::isptr(o));
    EXPECT_FALSE(GF::isptr(static_cast<engine::GameObject*>(nullptr)));
    // A Ref notices when its object is destroyed; the plain pointer o does not and must not be
    // used after the frame below.
    engine::Ref<engine::GameObject> r = o;
    EXPECT_TRUE(GF::isptr(r));
    env.engine->Destroy(o);
    env.Frames(1);
    EXPECT_FALSE(GF::isptr(r));
}

// MAX is one past the last value: KEY is 14 and MAX 15, Ep2_Bed is 55 and MAX 56. Diary values run
// on across the episodes, from Ep1_Door at 32 to Ep2_Light at 33, so inserting one shifts all
// later ones.
TEST(Enums, ListsBuiltFromTheEnumerationsHaveTheirSizes) {
    EXPECT_EQ(ToInt(ItemType::MAX), 15);
    EXPECT_EQ(ToInt(ItemType::KEY), 14);
    EXPECT_EQ(ToInt(DiaryType::MAX), 56);
    EXPECT_EQ(ToInt(DiaryType::Ep1_Door), 32);
    EXPECT_EQ(ToInt(DiaryType::Ep2_Light), 33);
    EXPECT_EQ(ToInt(DiaryType::Ep2_Bed), 55);
    EXPECT_EQ(ToInt(SceneType::NONE), 4);
    EXPECT_EQ(ToInt(EPISODE::EPISODE_MAX), 3);
    EXPECT_EQ(ToInt(TriggerType::MAX), 5);
    EXPECT_EQ(ToInt(ObjType::Ep1_Trash), 13);
    EXPECT_EQ(sizeof(DiaryType), 4u);
}

// Scene files may spell enumeration values by name.
class NamedValue : public engine::Component {
public:
    // The defaults differ from the values in the test's scene, so a field that was not read would
    // show.
    EPISODE ep = EPISODE::EPISODE_1;
    LanguageType lan = LanguageType::KOREAN;
    DiaryType diary = DiaryType::Ep1_Trash;
};

TEST(Enums, SceneFilesSpellValuesByName) {
    // A static local, so the type is registered once even if the test is repeated in one process.
    static const bool once = (engine::RegisterComponent<NamedValue, engine::Component>("EnumNamedValueProbe")
                                  .Field("ep", &NamedValue::ep)
                                  .Field("lan", &NamedValue::lan)
                                  .Field("diary", &NamedValue::diary),
                              true);
    (void)once;
    GameTestEnv env;
    env.Build({{{"name", "A"},
                {"components",
                 {{{"type", "EnumNamedValueProbe"},
                   {"fields", {{"ep", "EPISODE_2"}, {"lan", "SPAIN"}, {"diary", "Ep2_CabinetShadow"}}}}}}}});
    auto* c = env.engine->Find("A")->GetComponent<NamedValue>();
    EXPECT_EQ(c->ep, EPISODE::EPISODE_2);
    EXPECT_EQ(c->lan, LanguageType::SPAIN);
    EXPECT_EQ(c->diary, DiaryType::Ep2_CabinetShadow);
    EXPECT_EQ(EnumName(SceneType::Title), "Title");
}

}  // namespace
