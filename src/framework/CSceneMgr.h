#pragma once
// The framework's scene manager: one main script per scene type, a current,
// next and last type, and a runner that changes scenes after a pause. The
// game's own scene changes go by number and do not initialize it.
#include <array>
#include <memory>

#include "base/Enums.h"
#include "base/Singleton.h"
#include "platform/Ref.h"

class GameScene;
class MainScripts;

class CSceneMgr : public Singleton<CSceneMgr> {
public:
    CSceneMgr();
    ~CSceneMgr();

    bool Initialize();
    bool Release();
    bool IsInitialized() const { return m_bInitialized; }
    void SetNextType(SceneType t) { NextType = t; }
    MainScripts* GetSceneMainScript(SceneType o) const;
    void SetSceneMainScript(SceneType t);
    bool Update();
    void ChangeScene(SceneType t);
    SceneType GetSceneType() const { return CurrentType; }

    SceneType CurrentType = SceneType::Default;
    SceneType NextType = SceneType::Default;
    SceneType LastType = SceneType::Default;

    GameScene* Runner() const { return m_kGameScene.Get(); }
    MainScripts* ActiveScript() const { return m_kScene; }

private:
    bool m_bInitialized = false;
    engine::Ref<GameScene> m_kGameScene;
    MainScripts* m_kScene = nullptr;  // points into m_kList
    std::array<std::unique_ptr<MainScripts>, 3> m_kList;
};
