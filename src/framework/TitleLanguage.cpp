#include "framework/TitleLanguage.h"

#include "data/COptionMgr.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "text/TextMgr.h"

namespace {
// Falls back to 0 while the options list is too short to hold the slot; the stored float is
// truncated to a whole number.
int StoredLanguage() {
    const auto& options = GameFramework::g_kOptionMgr().MyOptions;
    auto slot = static_cast<size_t>(ToInt(MenuType::LANGUAGE));
    return slot < options.size() ? static_cast<int>(options[slot].Value) : 0;
}
}  // namespace

void TitleLanguage::Update() {
    // The options arrive on the player's first frame; following the slot each
    // frame costs nothing, as an unchanged language notifies no one.
    int current = StoredLanguage();
    // The keyboard (and a game controller's d-pad) steps through the column
    // of languages; the choice is the marked button, as a tap makes it.
    const auto& in = engine().input();
    const int step = (in.GetKeyDown(engine::Key::Down) ? 1 : 0) - (in.GetKeyDown(engine::Key::Up) ? 1 : 0);
    if (step != 0 && current + step >= 0 && current + step <= ToInt(LanguageType::SPAIN)) {
        current += step;
        Choose(current);
    }
    if (TextMgr::Instance) TextMgr::Instance->ChangeLanguage(current);
    for (size_t i = 0; i < Buttons.size(); ++i) {
        if (!Buttons[i]) continue;
        bool chosen = static_cast<int>(i) == current;
        Buttons[i]->color =
            (chosen ? engine::Color{1.f, 0.85f, 0.45f, 1.f} : engine::Color{0.6f, 0.6f, 0.65f, 1.f});
    }
}

void TitleLanguage::Choose(int _language) {
    // Numbers outside 0 to SPAIN are dropped before anything is stored.
    if (_language < 0 || _language > ToInt(LanguageType::SPAIN)) return;
    g_kOptionMgr().SetData(MenuType::LANGUAGE, static_cast<float>(_language));
    if (TextMgr::Instance) TextMgr::Instance->ChangeLanguage(_language);
}

ENGINE_REGISTER(TitleLanguage, GameFramework,
                .Field("Buttons", &TitleLanguage::Buttons).Method("Choose", &TitleLanguage::Choose))
