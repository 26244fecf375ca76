#pragma once
// The language manager: the current language, the labels to tell when it
// changes, and its way to and from the stored options.
#include <functional>
#include <string>
#include <vector>

#include "base/GameFramework.h"
#include "data/OptionHolders.h"

class TextMgr : public GameFramework, public LanguageOption {
public:
    // A listener takes the new language.
    using ChangeText = std::function<void(LanguageType)>;

    static inline engine::Ref<TextMgr> Instance;

    LanguageType MyType = LanguageType::KOREAN;
    int NowFontKey = 0;
    std::vector<Object_Text> KoreaTxt, EnglishTxt, JapanTxt, ChinaTxt;
    std::vector<CsvRow> K_ObjTxtData, J_ObjTxtData, E_ObjTxtData, C_ObjTxtData;

    void Awake() override;

    void Initialize();
    void InitializeText() {}
    // Ignores the current language and numbers outside 0 to 4; otherwise sets
    // it and calls every registration in order.
    void ChangeLanguage(int _value);
    void SaveLanOption() override;
    void LoadLanOption() override;

    // The multicast list of listeners. A component may register more than
    // once and is then called once per registration; removing takes one
    // registration away. Registrations of a destroyed component are dropped.
    static void AddChangeLan(engine::Component* owner, ChangeText listener);
    static void RemoveChangeLan(engine::Component* owner);
    static void RemoveAllChangeLan(engine::Component* owner);
    static size_t ChangeLanCount();

    // The current language: the manager's, or Korean while the scene has none.
    static LanguageType Current();
    // The entry of the current language in a per-language list (LanguageType
    // order), or `fallback` when that entry is missing or empty.
    static const std::string& InLanguage(const std::vector<std::string>& perLanguage,
                                         const std::string& fallback);

private:
    struct Registration {
        engine::Ref<engine::Component> owner;
        ChangeText call;
    };
    static inline std::vector<Registration> ChangeLan;
};
