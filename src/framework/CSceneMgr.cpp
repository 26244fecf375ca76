/*
 * Switches between the title and in-game main scripts and runs the active one each frame. A
 * request stored in NextType is carried out at the start of Update(), which then steps the current
 * script. ChangeScene() is a separate path: it asks the GameScene runner to load an engine scene
 * and leaves CurrentType alone.
 */
#include "framework/CSceneMgr.h"

#include "base/GameFramework.h"
#include "framework/GameScene.h"
#include "framework/MainScripts.h"
#include "platform/Engine.h"
#include "platform/Log.h"

// Constructor and destructor are defined here because m_kList's unique_ptrs need the complete
// MainScripts type, which the header only forward-declares.
CSceneMgr::CSceneMgr() = default;
CSceneMgr::~CSceneMgr() = default;

bool CSceneMgr::Initialize() {
    if (m_bInitialized) return false;
    auto& engine = engine::Engine::Current();
    engine::GameObject* holder = engine.CreateObject("MainScene");
    m_kGameScene = holder->AddComponent<GameScene>();
    engine.DontDestroyOnLoad(holder);
    // Slots match the SceneType numbers, Title 1 and InGame 2. Slot 0, Default, stays empty.
    m_kList[1] = std::make_unique<TitleMainScript>();
    m_kList[2] = std::make_unique<InGameMainScript>();
    for (size_t i = 1; i <= 2; ++i)
        if (m_kList[i]) m_kList[i]->Initialize();
    // Both scripts are initialized by now, since this call runs the in-game script's PreProcess().
    SetSceneMainScript(SceneType::InGame);
    m_bInitialized = true;
    return true;
}

bool CSceneMgr::Release() {
    if (!m_bInitialized) return false;
    if (m_kGameScene) m_kGameScene->engine().Destroy(m_kGameScene->gameObject());
    // With NONE as the current type, a later Initialize() sees InGame as a real change and
    // activates its script again.
    CurrentType = SceneType::NONE;
    NextType = SceneType::NONE;
    m_kGameScene = nullptr;
    // Cleared before the loop below frees the scripts it points to.
    m_kScene = nullptr;
    for (size_t i = 1; i <= 2; ++i) GameFramework::SAFE_DELETE_RELEASE(m_kList[i]);
    m_bInitialized = false;
    return true;
}

MainScripts* CSceneMgr::GetSceneMainScript(SceneType o) const {
    int i = ToInt(o);
    // SceneMax (3) and NONE (4) fall outside the three slots and give null.
    if (i < 0 || i >= 3) return nullptr;
    return m_kList[static_cast<size_t>(i)].get();
}

// The old script's PostProcess() receives the type being entered, and the new script's
// PreProcess() the type being left. CurrentType changes only after both, so the hooks still see
// the old value.
void CSceneMgr::SetSceneMainScript(SceneType t) {
    NextType = SceneType::NONE;
    if (CurrentType == t) {
        engine::Log::Write("여기");
        return;
    }
    if (m_kScene) m_kScene->PostProcess(t);
    MainScripts* next = GetSceneMainScript(t);
    if (!next) return;
    next->PreProcess(CurrentType);
    engine::Log::Write("여그");
    LastType = CurrentType;
    m_kScene = next;
    CurrentType = t;
}

bool CSceneMgr::Update() {
    if (NextType != SceneType::NONE) {
        SetSceneMainScript(NextType);
        // Drops any request the hooks made during the switch, so it does not run on the next
        // frame.
        NextType = SceneType::NONE;
    }
    if (m_kScene) return m_kScene->UpdateMain();
    return true;
}

void CSceneMgr::ChangeScene(SceneType t) {
    if (m_kGameScene) m_kGameScene->StartChangeScene(t);
}
