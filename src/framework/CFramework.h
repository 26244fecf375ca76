#pragma once
// The framework manager: finds the persistent "Player" object at start-up and
// hands its progress object to whoever asks for the main player.
#include "base/Singleton.h"
#include "platform/Ref.h"

class GamePlayer;

class CFramework : public Singleton<CFramework> {
public:
    CFramework() = default;

    bool Initialize();
    bool Release();
    bool Update() { return true; }
    bool IsInitialized() const { return m_bInitialized; }
    // Empty before Initialize, and once the player object is gone.
    GamePlayer* GetMainPlayer() const { return m_kMainPlayer.Get(); }

private:
    bool m_bInitialized = false;
    engine::Ref<GamePlayer> m_kMainPlayer;
};
