/*
 * Finds the main player once and keeps it alive across scene loads. Initialize() succeeds only
 * when an object named "Player" carries a GamePlayer, and a failed attempt can be repeated.
 * Release() ends the scene manager's work but keeps the player reference.
 */
#include "framework/CFramework.h"

#include "base/GameFramework.h"
#include "data/GamePlayer.h"
#include "framework/CSceneMgr.h"
#include "platform/Engine.h"
#include "platform/Log.h"

bool CFramework::Initialize() {
    // False also means "already initialized", not only failure.
    if (m_bInitialized) return false;
    // After Release() the reference may still be set, in which case the search is skipped.
    if (!m_kMainPlayer) {
        auto& engine = engine::Engine::Current();
        engine::GameObject* player = engine.Find("Player");
        if (!player) player = engine.FindByPath("Player");
        GamePlayer* progress = player ? player->GetComponent<GamePlayer>() : nullptr;
        if (!progress) {
            engine::Log::Error(
                player ? "the \"Player\" object has no GamePlayer; the framework stays uninitialized"
                       : "no \"Player\" object in the scene; the framework stays uninitialized");
            return false;
        }
        m_kMainPlayer = progress;
        // Without this the object would be destroyed with its scene and GetMainPlayer() would turn
        // empty.
        engine.DontDestroyOnLoad(player);
    }
    m_bInitialized = true;
    return true;
}

bool CFramework::Release() {
    if (m_bInitialized) {
        GameFramework::g_kSceneMgr().Release();
        m_bInitialized = false;
    }
    return true;
}
