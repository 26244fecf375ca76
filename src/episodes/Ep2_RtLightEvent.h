#pragma once
// The right lamp: the left lamp's twin, pressing the right key on the doll house.
#include "episodes/Ep2_LtLightEvent.h"

class Ep2_RtLightEvent : public Ep2_LtLightEvent {
protected:
    bool IsLeftLamp() const override { return false; }
};
