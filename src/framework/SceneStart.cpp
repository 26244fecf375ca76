#include "framework/SceneStart.h"

#include "framework/CFramework.h"
#include "platform/Engine.h"
#include "platform/Reflect.h"

void SceneStart::Awake() {
    g_kFramework().Initialize();
    // The title leads to episode 1: its scene is read while the title shows.
    engine().PrefetchScene(kEpisode1Scene);
}

// The load happens at the start of the next frame, so the control that asked
// for it finishes its own callback first.
void SceneStart::StartScene() {
    engine().LoadScene(kEpisode1Scene);
}

ENGINE_REGISTER(SceneStart, GameFramework, .Method("StartScene", &SceneStart::StartScene))
