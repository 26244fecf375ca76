#pragma once
// The lock objects' number pad (PasswordUI, in the event layer) as the back
// key and the menu see it: it lies over everything else, so it closes first
// and nothing opens under it.
#include "base/SceneHook.h"

class NumberPad : public SceneHook<NumberPad> {
public:
    virtual bool PadShows() const = 0;
    // Hides the pad, its typed digits forgotten; the picture behind stays open.
    virtual void Cancel() = 0;

protected:
    ~NumberPad() = default;
};
