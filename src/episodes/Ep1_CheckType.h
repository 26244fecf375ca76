#pragma once
// A key holder on a clickable area: which of the room's events a tap opens.
#include "platform/Component.h"

class Ep1_CheckType : public engine::Component {
public:
    int key = 0;
};
