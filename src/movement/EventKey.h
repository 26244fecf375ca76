#pragma once
// A clickable area that names which of the room's events a tap on it opens.
// The episode layer's key holder (Ep1_CheckType) is one.
#include "platform/Component.h"

class EventKey : public engine::Component {
public:
    virtual int TapKey() const = 0;
};
