#include "ui/ActUI.h"

#include "movement/JoyStick.h"
#include "movement/MoveTouchPanel.h"
#include "platform/Reflect.h"
#include "platform/ui/Button.h"

ENGINE_REGISTER(ActUI, GameFramework,
                .Field("txtButton", &ActUI::txtButton)
                .Field("myStick", &ActUI::myStick)
                .Field("myTouchPanel", &ActUI::myTouchPanel))

// Filled in with the event flow.
void ActUI::Initialize() {}
void QuitButton::ExitEvent() {}
void TextButton::SetText() {}
