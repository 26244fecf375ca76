/*
 * Holds the current language and tells listeners when it changes. A stored option goes through
 * ChangeLanguage like any other request, so it gets the same range check and the same
 * notification. The listener list is static and does not depend on a manager being alive; entries
 * whose owner has gone are swept out when the list is added to, fully cleared for an owner, or
 * after a change.
 */
#include "text/TextMgr.h"

#include <algorithm>
#include <cmath>

#include "data/COptionMgr.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

void TextMgr::Awake() {
    Instance = this;
}

void TextMgr::Initialize() {
    K_ObjTxtData = Read("Text/Korean");
}

void TextMgr::ChangeLanguage(int _value) {
    // Asking for the current language calls no listener, so this cannot be used to refresh labels.
    if (ToInt(MyType) == _value) return;
    if (_value < ToInt(LanguageType::KOREAN) || _value > ToInt(LanguageType::SPAIN)) {
        engine::Log::Warning("language number " + std::to_string(_value) + " is not one of 0 to 4; kept " +
                             EnumName(MyType));
        return;
    }
    // Set before the calls, so a listener that asks Current() or InLanguage() already gets the new
    // language.
    MyType = static_cast<LanguageType>(_value);
    // Listeners may add or remove registrations while they run: call the
    // ones present now, skipping any whose owner has gone meanwhile.
    auto snapshot = ChangeLan;
    // A registration removed by an earlier listener is still called this time if its owner lives,
    // and one added now waits for the next change.
    for (auto& r : snapshot)
        if (r.owner) r.call(MyType);
    std::erase_if(ChangeLan, [](const Registration& r) { return !r.owner; });
}

void TextMgr::SaveLanOption() {
    g_kOptionMgr().SetData(MenuType::LANGUAGE, static_cast<float>(ToInt(MyType)));
}

void TextMgr::LoadLanOption() {
    auto& options = g_kOptionMgr().MyOptions;
    auto slot = static_cast<size_t>(MenuType::LANGUAGE);
    if (slot >= options.size()) return;
    float stored = options[slot].Value;
    // Must come before the cast: converting NaN or a float too large for int is undefined. A
    // stored 2.9 becomes 2, while 7 passes here and is refused by ChangeLanguage.
    if (!std::isfinite(stored) || std::fabs(stored) > 1e6f) return;
    ChangeLanguage(static_cast<int>(std::trunc(stored)));
}

void TextMgr::AddChangeLan(engine::Component* owner, ChangeText listener) {
    std::erase_if(ChangeLan, [](const Registration& r) { return !r.owner; });
    ChangeLan.push_back({owner, std::move(listener)});
}

void TextMgr::RemoveChangeLan(engine::Component* owner) {
    // Takes away the oldest match only, which TextSet relies on to keep its second registration.
    auto it = std::find_if(ChangeLan.begin(), ChangeLan.end(),
                           [owner](const Registration& r) { return r.owner == owner; });
    if (it != ChangeLan.end()) ChangeLan.erase(it);
}

void TextMgr::RemoveAllChangeLan(engine::Component* owner) {
    std::erase_if(ChangeLan, [owner](const Registration& r) { return !r.owner || r.owner == owner; });
}

size_t TextMgr::ChangeLanCount() {
    return static_cast<size_t>(std::count_if(ChangeLan.begin(), ChangeLan.end(),
                                             [](const Registration& r) { return bool(r.owner); }));
}

ENGINE_REGISTER(TextMgr, GameFramework,
                .Field("MyType", &TextMgr::MyType)
                    .Field("NowFontKey", &TextMgr::NowFontKey)
                    .Method("ChangeLanguage", &TextMgr::ChangeLanguage)
                    .Method("Initialize", &TextMgr::Initialize))

namespace {
// The lower layers reach this script through its interface.
[[maybe_unused]] const bool kFoundLanguageOption =
    LanguageOption::Find([]() -> LanguageOption* { return TextMgr::Instance.Get(); });
}  // namespace

LanguageType TextMgr::Current() {
    return Instance ? Instance->MyType : LanguageType::KOREAN;
}

const std::string& TextMgr::InLanguage(const std::vector<std::string>& perLanguage,
                                       const std::string& fallback) {
    auto lan = static_cast<size_t>(Current());
    // Returns a reference to one of the arguments, not a copy, so a temporary passed as the list
    // or fallback must not be used after the calling expression ends.
    return lan < perLanguage.size() && !perLanguage[lan].empty() ? perLanguage[lan] : fallback;
}
