/*
 * Toggles a lamp and reports each toggle to the doll house, which alone judges the order.
 * NonTxtAction flips the state through LightOn or LightOff, then sends the side given by
 * IsLeftLamp. That virtual call is all a lamp on the other side has to change.
 */
#include "episodes/Ep2_LtLightEvent.h"

#include "episodes/Ep2_DollhouseEvent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(Ep2_LtLightEvent, NearEvent,
                .Field("MyRender", &Ep2_LtLightEvent::MyRender)
                    .Field("LightRender", &Ep2_LtLightEvent::LightRender)
                    .Field("BrightLight", &Ep2_LtLightEvent::BrightLight)
                    .Field("DarkLight", &Ep2_LtLightEvent::DarkLight)
                    .Field("isBright", &Ep2_LtLightEvent::isBright)
                    .Method("LightOn", &Ep2_LtLightEvent::LightOn)
                    .Method("LightOff", &Ep2_LtLightEvent::LightOff))

void Ep2_LtLightEvent::OnTriggerEnter2D(engine::Collider2D* other) {
    NearEvent::OnTriggerEnter2D(other);
}

void Ep2_LtLightEvent::NonTxtAction() {
    if (isBright)
        LightOff();
    else
        LightOn();
    // The cast gives null both for an empty RelateEvent and for one of another type. Switching off
    // counts as a press too: with an order of left, left, turning this lamp on and off again opens
    // the piano.
    if (auto* house = dynamic_cast<Ep2_DollhouseEvent*>(RelateEvent.Get()))
        house->PasswordKey(IsLeftLamp());
    else
        engine::Log::Warning("lamp " + gameObject()->Path() +
                             " is not tied to a doll house: the switch opens nothing");
}

void Ep2_LtLightEvent::LightOn() {
    // Repeating the current state changes nothing, so a direct call cannot upset the sprites.
    if (isBright) return;
    isBright = true;
    if (LightRender) LightRender->gameObject()->SetActive(true);
    if (MyRender) MyRender->sprite = BrightLight;
}

void Ep2_LtLightEvent::LightOff() {
    if (!isBright) return;
    isBright = false;
    if (LightRender) LightRender->gameObject()->SetActive(false);
    if (MyRender) MyRender->sprite = DarkLight;
}
