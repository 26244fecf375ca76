/*
 * Takes the running game back to scene 0: persistent root objects are destroyed first, then the
 * manager singletons are released, and last the scene load is requested.
 */
#include "base/GameFramework.h"
#include "data/CDataMgr.h"
#include "data/COptionMgr.h"
#include "data/CSoundMgr.h"
#include "framework/CFramework.h"
#include "framework/CSceneMgr.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
constexpr int kStartScene = 0;
}

void GameFramework::ReleaseManagers() {
    Singleton<CSceneMgr>::ReleaseInstance();
    Singleton<CFramework>::ReleaseInstance();
    Singleton<CDataMgr>::ReleaseInstance();
    Singleton<COptionMgr>::ReleaseInstance();
    Singleton<CSoundMgr>::ReleaseInstance();
}

void GameFramework::ReturnToStart() {
    engine::Engine& e = engine::Engine::Current();
    engine::Log::Write("back to the title as at a new start");
    // Only persistent roots are destroyed by hand; the others are left to the scene load.
    for (engine::GameObject* root : e.Roots())
        if (e.IsPersistent(root)) e.Destroy(root);
    ReleaseManagers();
    e.LoadScene(kStartScene);
}
