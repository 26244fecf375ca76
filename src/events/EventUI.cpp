/*
 * Hands the event manager's camera and main script to the canvas, the cursor and the starter, then
 * gives the starter and the panel back so that each side can reach the other.
 * EventManager::Instance has to be set before Initialize runs; otherwise an error is logged and
 * nothing is wired.
 */
#include "events/EventUI.h"

#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/StartEvent.h"
#include "movement/CursorMove.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

ENGINE_REGISTER(EventUI, GameFramework,
                .Field("MyCursor", &EventUI::MyCursor)
                    .Field("myPanel", &EventUI::myPanel)
                    .Field("_startEvent", &EventUI::_startEvent)
                    .Method("Initialize", &EventUI::Initialize))

void EventUI::Initialize() {
    EventManager* events = EventManager::Instance.Get();
    if (!events) {
        engine::Log::Error("event UI " + gameObject()->Path() + ": no event manager in the scene to wire to");
        return;
    }
    engine::Camera* cam = events->_renderCamera.Get();
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && cam) canvas->worldCamera = cam->gameObject();
    if (_startEvent) _startEvent->MainScript = events->MainScript;
    if (MyCursor) {
        MyCursor->_renderCamera = events->_renderCamera;
        if (myPanel && myPanel->MyBackImage)
            MyCursor->TouchArea = myPanel->MyBackImage->GetComponent<engine::RectTransform>();
    }
    // Assigned even when there is no starter, in which case the manager's ViewText becomes null
    // too.
    events->ViewText = _startEvent;
    if (_startEvent) _startEvent->Inner = myPanel;
}
