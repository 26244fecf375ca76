#pragma once
// The action UI: the action button that opens and advances events, the
// joystick the event manager takes, the tap-to-move panel; and the event
// panel's quit button.
#include "base/GameFramework.h"

namespace engine {
class Button;
}
class JoyStick;
class MoveTouchPanel;

class ActUI : public GameFramework {
public:
    static inline engine::Ref<ActUI> Instance;

    engine::Ref<engine::GameObject> txtButton;
    engine::Ref<JoyStick> myStick;
    engine::Ref<MoveTouchPanel> myTouchPanel;

    void Awake() override { Instance = this; }
    void Initialize();
};

class QuitButton : public GameFramework {
public:
    void ExitEvent();
};

class TextButton : public GameFramework {
public:
    engine::Ref<engine::Button> MyButton;

    void SetText();
    void Initialize() {}
};
