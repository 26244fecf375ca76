#include "text/TextSet.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"

void TextSet::Register() {
    // The lambda holds a bare this; passing the owner as well lets TextMgr skip the call once the
    // component is gone.
    TextMgr::AddChangeLan(this, [this](LanguageType t) { ChangeLanguage(t); });
}

void TextSet::Awake() {
    MyText = GetComponent<engine::Text>();
    if (!MyText) engine::Log::Warning(gameObject()->Path() + ": TextSet has no Text on its object");
    Register();
}

void TextSet::OnEnable() {
    Register();
    // A label that was hidden when the language last changed (a question box,
    // a window not yet opened) shows the current language as it appears.
    if (TextMgr::Instance && MyText) ChangeLanguage(TextMgr::Instance->MyType);
}

void TextSet::OnDisable() {
    TextMgr::RemoveChangeLan(this);
}

void TextSet::OnDestroy() {
    TextMgr::RemoveAllChangeLan(this);
}

void TextSet::ChangeLanguage(LanguageType _e) {
    auto i = static_cast<size_t>(ToInt(_e));
    if (ToInt(_e) < 0 || i >= Texts.size()) {
        engine::Log::Warning(gameObject()->Path() + ": TextSet has no text for language " + EnumName(_e));
        return;
    }
    if (!MyText) return;
    std::string text = Texts[i];
    std::replace(text.begin(), text.end(), '$', '\n');  // a line break, as in every text of the game
    MyText->text = std::move(text);
}

void TextSet::ChangeFont(int _key) {
    // Keys outside 0 to 16 are dropped silently; a key in that range without a font is logged.
    // With three fonts, 5 logs and 17 does not.
    if (_key > kMaxFontKey || _key < 0) return;
    auto i = static_cast<size_t>(_key);
    if (i >= fonts.size()) {
        engine::Log::Warning(gameObject()->Path() + ": TextSet has no font " + std::to_string(_key));
        return;
    }
    if (MyText && MyText->font != fonts[i]) MyText->font = fonts[i];
}

ENGINE_REGISTER(TextSet, GameFramework,
                .Field("Texts", &TextSet::Texts)
                    .Field("fonts", &TextSet::fonts)
                    .Method("ChangeFont", &TextSet::ChangeFont))
ENGINE_REGISTER(ChangeFont, GameFramework)
