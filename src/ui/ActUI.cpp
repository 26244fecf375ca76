/*
 * Passes UI calls on to the scripts that do the work: ActUI initializes its panel and text button,
 * and the two button scripts forward to the current RoomEvents.
 */
#include "ui/ActUI.h"

#include "movement/JoyStick.h"
#include "movement/MoveTouchPanel.h"
#include "platform/Reflect.h"
#include "platform/ui/Button.h"
#include "ui/RoomEvents.h"

ENGINE_REGISTER(ActUI, GameFramework,
                .Field("txtButton", &ActUI::txtButton)
                    .Field("myStick", &ActUI::myStick)
                    .Field("myTouchPanel", &ActUI::myTouchPanel)
                    .Method("Initialize", &ActUI::Initialize))
ENGINE_REGISTER(QuitButton, GameFramework, .Method("ExitEvent", &QuitButton::ExitEvent))
ENGINE_REGISTER(TextButton, GameFramework,
                .Field("MyButton", &TextButton::MyButton)
                    .Method("SetText", &TextButton::SetText)
                    .Method("Initialize", &TextButton::Initialize))

void ActUI::Initialize() {
    if (myTouchPanel) myTouchPanel->Initialize();
    // The field refers to the object, so its script is looked up at each call and skipped if the
    // object has none.
    if (txtButton)
        if (auto* button = txtButton->GetComponent<TextButton>()) button->Initialize();
}

void QuitButton::ExitEvent() {
    // Asked for at each call instead of being stored; with no current RoomEvents the call does
    // nothing.
    if (RoomEvents* events = RoomEvents::Current()) events->ExitEvent();
}

void TextButton::SetText() {
    if (RoomEvents* events = RoomEvents::Current()) events->ForButtonSetText();
}
