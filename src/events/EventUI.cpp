#include "events/EventUI.h"

#include "movement/CursorMove.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(EventUI, GameFramework,
                .Field("MyCursor", &EventUI::MyCursor))

// Filled in with the event panel.
void EventUI::Initialize() {}
