#pragma once
// A fixed interface label in five languages: shows entry LanguageType of
// `Texts` on the label on the same object whenever the language changes.
// Registered from its creation on (twice while enabled, once while hidden),
// so a hidden label still follows the language and shows it when it returns.
#include <string>
#include <vector>

#include "base/GameFramework.h"

namespace engine {
class Text;
}

class TextSet : public GameFramework {
public:
    static constexpr int kMaxFontKey = 16;

    std::vector<std::string> Texts;
    // Font names the label can switch to.
    std::vector<std::string> fonts;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ChangeLanguage(LanguageType _e);
    void ChangeFont(int _key);
    engine::Text* Label() const { return MyText.Get(); }

private:
    void Register();
    engine::Ref<engine::Text> MyText;
};

// A scene script without behaviour, kept for the scenes that carry it.
class ChangeFont : public GameFramework {
public:
    void Start() override {}
    void Update() override {}
};
