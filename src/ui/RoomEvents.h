#pragma once
// The room's event manager (EventManager, in the event layer) as the screen
// controls and the fades see it: close the open event, advance its text, say
// whether a picture is open and which episode the room belongs to.
#include "base/Enums.h"
#include "base/SceneHook.h"

class RoomEvents : public SceneHook<RoomEvents> {
public:
    virtual void ExitEvent() = 0;
    virtual void ForButtonSetText() = 0;
    virtual EPISODE RoomEpisode() const = 0;
    // An object's picture is open.
    virtual bool PanelOpen() const = 0;

protected:
    ~RoomEvents() = default;
};
