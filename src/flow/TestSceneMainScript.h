#pragma once
// The main script of a test scene: binds the player's character and the
// direction buttons on the first frame, shows and hides the scene's event
// text, and switches between stick and tap control. It is not an episode
// script, so the room's objects reach it through Instance or by binding its
// operations to controls and triggers by name.
#include <cstdint>
#include <vector>

#include "base/GameFramework.h"

namespace engine {
class Text;
}
class GamePlayer;
class MoveButton;

class TestSceneMainScript : public GameFramework {
public:
    enum class Type : std::int32_t { Pad = 0, Click = 1 };

    static inline engine::Ref<TestSceneMainScript> Instance;

    bool isClick = false;
    Type NowType = Type::Pad;
    int _count = 0;
    engine::Ref<GamePlayer> player;
    std::vector<engine::Ref<MoveButton>> MoveButtons;
    engine::Ref<engine::Text> EventText;

    void Awake() override { Instance = this; }
    void Start() override { Initialize(); }

    void Initialize();
    // The event text shows and its starter is ready for the action button.
    void ViewEventText();
    void ExitEventText();
    void ChangeType();
    void ChangePage() {}
};
