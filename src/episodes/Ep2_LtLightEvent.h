#pragma once
// The left lamp. It opens no panel (the room marks it nonText): the action
// button switches it on or off, and every switch is a press of the left lamp
// on the doll house (its RelateEvent), whose piano opens when the lamps are
// switched in the order the doll house keeps. Lamps are off at every load.
#include "events/NearEvent.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class Ep2_LtLightEvent : public NearEvent {
public:
    engine::Ref<engine::SpriteRenderer> MyRender;
    engine::Ref<engine::SpriteRenderer> LightRender;
    engine::Sprite BrightLight;
    engine::Sprite DarkLight;
    bool isBright = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void NonTxtAction() override;
    // Its glow, lit, spreads over the wall and what hangs there.
    bool TapPassesThrough(const engine::SpriteRenderer& r) const override { return &r == LightRender.Get(); }

    void LightOn();
    void LightOff();

protected:
    // The key this lamp presses on the doll house: true is the left lamp.
    virtual bool IsLeftLamp() const { return true; }
};
