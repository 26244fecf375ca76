#pragma once
// The room's event manager (EventManager, in the event layer) as the touch
// panel sees it: a tapped clickable area opens the selected object's picture,
// with the area's key when it carries a key holder; a tap that hit no
// clickable area is the room's to answer.
#include <optional>

#include "base/SceneHook.h"
#include "platform/Math.h"

class RoomTaps : public SceneHook<RoomTaps> {
public:
    virtual void TapArea(std::optional<int> key) = 0;
    // True when the tap opened or walked to something.
    virtual bool TapWorld(engine::Vector2 world) = 0;

protected:
    ~RoomTaps() = default;
};
