/*
 * Hides the overlay button at startup and passes its presses to the registered object, provided
 * that object implements LightEventTarget.
 */
#include "events/ForLightEvent.h"

#include "events/NearEvent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(ForLightEvent, GameFramework,
                .Field("_chargeEvent", &ForLightEvent::_chargeEvent).Method("GoNext", &ForLightEvent::GoNext))

void ForLightEvent::Awake() {
    // Instance is set before the object is switched off, so it can still be reached while hidden.
    Instance = this;
    gameObject()->SetActive(false);
}

void ForLightEvent::GoNext() {
    NearEvent* e = _chargeEvent.Get();
    if (!e) return;
    if (auto* target = dynamic_cast<LightEventTarget*>(e))
        target->ViewNext();
    else
        engine::Log::Error("light button: " + e->gameObject()->Path() +
                           " cannot be moved on from the light overlay");
}
