#pragma once
// The notebook's hints (HintUI, in the flow layer) as the back key, the
// desktop's hint key and the notebook itself see them: ask for a hint (again),
// step back from what shows, close with the notebook.
#include "base/SceneHook.h"

class HintView : public SceneHook<HintView> {
public:
    // Shows the room's hint, or, while one shows, asks for the next tier.
    virtual void Ask() = 0;
    // The hint (or its question) stands over the notebook's page.
    virtual bool Showing() const = 0;
    // One step back: the question goes (as a no), else the hint closes.
    virtual void Back() = 0;
    virtual void Close() = 0;

protected:
    ~HintView() = default;
};
