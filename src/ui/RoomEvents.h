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
    // One step back inside the open picture, the topmost thing first: the
    // question (answered no) or the text on show. False when nothing but the
    // picture itself is left to close.
    virtual bool StepBackInPanel() = 0;

protected:
    ~RoomEvents() = default;
};
