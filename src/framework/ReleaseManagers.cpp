#include "base/GameFramework.h"
#include "data/CDataMgr.h"
#include "data/COptionMgr.h"
#include "data/CSoundMgr.h"
#include "framework/CFramework.h"
#include "framework/CSceneMgr.h"

void GameFramework::ReleaseManagers() {
    Singleton<CSceneMgr>::ReleaseInstance();
    Singleton<CFramework>::ReleaseInstance();
    Singleton<CDataMgr>::ReleaseInstance();
    Singleton<COptionMgr>::ReleaseInstance();
    Singleton<CSoundMgr>::ReleaseInstance();
}
