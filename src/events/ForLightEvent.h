#pragma once
// The button on the episode-2 light overlay: it hides itself when the scene
// starts and, once the scene shows it, moves the light object's panel on.
#include "base/GameFramework.h"

class NearEvent;

// The light object's side of the button: what a press asks of it.
class LightEventTarget {
public:
    virtual ~LightEventTarget() = default;
    virtual void ViewNext() = 0;
};

class ForLightEvent : public GameFramework {
public:
    static inline engine::Ref<ForLightEvent> Instance;

    // The light object registers itself here when it enters the game.
    engine::Ref<NearEvent> _chargeEvent;

    void Awake() override;
    void GoNext();
};
