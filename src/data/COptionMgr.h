#pragma once
// The options manager: the four option slots between their live holders (the
// volume holder, the language manager) and "MenuData.json".
#include <vector>

#include "base/Records.h"
#include "base/Singleton.h"

class COptionMgr : public Singleton<COptionMgr> {
public:
    COptionMgr() = default;

    // Slot i holds the option of MenuType i.
    std::vector<M_Data> MyOptions;

    bool Initialize();
    bool Release();
    bool IsInitialized() const { return m_bInitialized; }
    void MakeNew();
    void AddData(M_Data _data) { MyOptions.push_back(_data); }
    // Ignored for a slot the list does not hold.
    void SetData(MenuType _type, float _value);
    // Collects the live language and volumes into their slots.
    void SaveOptionData();
    void EnterGame();

private:
    bool m_bInitialized = false;
};
