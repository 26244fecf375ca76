/*
 * Gives every GameFramework component one route to the shared managers, and releases them
 * together. It also registers the component base that the game's classes name as their parent, and
 * the small text records that scenes store.
 */
#include "framework/GameFramework.h"

#include "data/CDataMgr.h"
#include "data/COptionMgr.h"
#include "data/CSoundMgr.h"
#include "framework/CFramework.h"
#include "framework/CSceneMgr.h"
#include "framework/MainScripts.h"
#include "platform/Reflect.h"

CFramework& GameFramework::g_kFramework() {
    return Singleton<CFramework>::GetInstance();
}
CDataMgr& GameFramework::g_kDataMgr() {
    return Singleton<CDataMgr>::GetInstance();
}
COptionMgr& GameFramework::g_kOptionMgr() {
    return Singleton<COptionMgr>::GetInstance();
}
CSceneMgr& GameFramework::g_kSceneMgr() {
    return Singleton<CSceneMgr>::GetInstance();
}
CSoundMgr& GameFramework::g_kSoundMgr() {
    return Singleton<CSoundMgr>::GetInstance();
}

// References obtained earlier from the accessors above must not be used after this.
void GameFramework::ReleaseManagers() {
    Singleton<CSceneMgr>::ReleaseInstance();
    Singleton<CFramework>::ReleaseInstance();
    Singleton<CDataMgr>::ReleaseInstance();
    Singleton<COptionMgr>::ReleaseInstance();
    Singleton<CSoundMgr>::ReleaseInstance();
}

// Takes the pointer by reference so that the caller's slot ends up empty. Release() runs while the
// script still exists, and a null pointer is accepted, so a second call does nothing.
void GameFramework::SAFE_DELETE_RELEASE(std::unique_ptr<MainScripts>& o) {
    if (o) o->Release();
    o.reset();
}

ENGINE_REGISTER(GameFramework, engine::Component)

ENGINE_REGISTER_RECORD(Sentences, .Field("values", &Sentences::values))
ENGINE_REGISTER_RECORD(TextValue, .Field("languages", &TextValue::languages))
ENGINE_REGISTER_RECORD(Object_Text, .Field("MyType", &Object_Text::MyType)
                                        .Field("TextNum", &Object_Text::TextNum)
                                        .Field("value", &Object_Text::value))
