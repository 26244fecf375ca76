/*
 * Polls input each frame and swaps the logo for the title panel at the first key or new touch.
 */
#include "framework/LogoSet.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"

void LogoSet::Update() {
    auto& input = engine().input();
    // Without a panel to show, the logo stays, so the screen is never left empty.
    if (!TitlePanel) return;
    // On the desktop a key goes on too, for a player on the keyboard alone.
    if (!engine().display().IsMobilePlatform() &&
        (input.GetKeyDown(engine::Key::Space) || input.GetKeyDown(engine::Key::Return))) {
        TitlePanel->SetActive(true);
        gameObject()->SetActive(false);
        // Skips the touch check, since the swap is already done.
        return;
    }
    if (input.touchCount() == 0) return;
    for (int i = 0; i < input.touchCount(); ++i) {
        tempTouchs = input.GetTouch(i);
        // A finger already resting on the screen is in a later phase and does not count.
        if (tempTouchs.phase == engine::TouchPhase::Began) {
            TitlePanel->SetActive(true);
            gameObject()->SetActive(false);
        }
    }
}

ENGINE_REGISTER(LogoSet, GameFramework, .Field("TitlePanel", &LogoSet::TitlePanel))
