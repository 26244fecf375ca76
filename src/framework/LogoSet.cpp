/*
 * Polls the touches each frame and swaps the logo for the title panel; with no panel bound it does
 * nothing, so the logo stays up.
 */
#include "framework/LogoSet.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"

void LogoSet::Update() {
    auto& input = engine().input();
    if (!TitlePanel || input.touchCount() == 0) return;
    for (int i = 0; i < input.touchCount(); ++i) {
        tempTouchs = input.GetTouch(i);
        if (tempTouchs.phase == engine::TouchPhase::Began) {
            TitlePanel->SetActive(true);
            gameObject()->SetActive(false);
        }
    }
}

ENGINE_REGISTER(LogoSet, GameFramework, .Field("TitlePanel", &LogoSet::TitlePanel))
