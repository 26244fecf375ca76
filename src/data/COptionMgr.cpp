/*
 * Keeps the option slots in memory and passes them between the live option holders and the saved
 * record list. MakeNew fills the list, and SetData changes only slots that exist.
 */
#include "data/COptionMgr.h"

#include "data/OptionHolders.h"
#include "platform/Log.h"

bool COptionMgr::Initialize() {
    if (m_bInitialized) return false;
    m_bInitialized = true;
    return true;
}

bool COptionMgr::Release() {
    m_bInitialized = false;
    return true;
}

void COptionMgr::MakeNew() {
    MyOptions.clear();
    // Pushed in MenuType order, as a slot is found by its MenuType number alone.
    MyOptions.push_back({MenuType::BGM, 0.5f});
    MyOptions.push_back({MenuType::EFFECT, 0.5f});
    MyOptions.push_back({MenuType::LANGUAGE, 0.0f});
    MyOptions.push_back({MenuType::MOVE, 0.5f});
}

void COptionMgr::SetData(MenuType _type, float _value) {
    auto i = static_cast<size_t>(ToInt(_type));
    // The sign is tested on the int, since a negative number turns into a huge size_t.
    if (ToInt(_type) < 0 || i >= MyOptions.size()) return;
    MyOptions[i].Value = _value;
}

void COptionMgr::SaveOptionData() {
    // A scene without the live holder keeps the slot's stored value.
    if (LanguageOption* language = LanguageOption::Current()) language->SaveLanOption();
    if (VolumeOption* volumes = VolumeOption::Current()) volumes->SaveSoundOption();
}

void COptionMgr::EnterGame() {
    if (OptionMenu* menu = OptionMenu::Current()) {
        menu->EnterGame();
        return;
    }
    // A scene without the menu still gets its stored language.
    if (LanguageOption* language = LanguageOption::Current()) language->LoadLanOption();
}
