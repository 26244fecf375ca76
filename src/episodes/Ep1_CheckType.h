#pragma once
// A key holder on a clickable area: which of the room's events a tap opens.
#include "movement/EventKey.h"

class Ep1_CheckType : public EventKey {
public:
    int key = 0;

    int TapKey() const override { return key; }
};
