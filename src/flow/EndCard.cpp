#include "flow/EndCard.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(EndCard, GameFramework,
                .Method("Tap", &EndCard::Tap).Method("ReturnToTitle", &EndCard::ReturnToTitle))

namespace {
constexpr int kStartScene = 0;
}

void EndCard::OnEnable() {
    shownAt_ = engine().time();
    leaving_ = false;
}

void EndCard::Update() {
    if (engine().input().GetKeyDown(engine::Key::Escape)) Tap();
}

void EndCard::Tap() {
    if (engine().time() - shownAt_ < kStandSeconds) return;
    ReturnToTitle();
}

void EndCard::ReturnToTitle() {
    if (leaving_) return;
    leaving_ = true;
    engine::Log::Write("ending: back to the title");
    // Everything the finished game kept across scenes goes (the player's
    // progress, the diary, the item bar, the menus, this overlay), and the
    // managers forget it, so the start scene builds a new game as at launch.
    for (engine::GameObject* root : engine().Roots())
        if (engine().IsPersistent(root)) engine().Destroy(root);
    ReleaseManagers();
    engine().LoadScene(kStartScene);
}
