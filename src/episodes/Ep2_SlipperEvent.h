#pragma once
// The slipper: each finished text moves on to the next and records the slipper.
#include "events/NearEvent.h"

class Ep2_SlipperEvent : public NearEvent {
public:
    void EndText() override;
};
