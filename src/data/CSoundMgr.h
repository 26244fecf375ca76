#pragma once
// A manager that only holds two volume numbers; nothing else reads it.
#include "base/Singleton.h"

class CSoundMgr : public Singleton<CSoundMgr> {
public:
    CSoundMgr() = default;

    float BGMValue = 0;
    float EffectSoundValue = 0;

    bool Initialize() {
        if (m_bInitialized) return false;
        m_bInitialized = true;
        return true;
    }
    bool Release() {
        m_bInitialized = false;
        return true;
    }
    bool IsInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};
