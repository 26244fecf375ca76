#pragma once
// The text-only overlay (OnlyTxtUI, in the event layer) as the tutorial walk
// the fades and the back key see it: open one of its full-screen texts, and
// say whether one shows.
#include "base/SceneHook.h"

class TextOverlay : public SceneHook<TextOverlay> {
public:
    // What each entry is for; the entry number picks the ending.
    static constexpr int kTutorialText = 0;
    static constexpr int kArrivalText = 1;
    static constexpr int kEndingText = 2;

    virtual void OpenTxt(int _key) = 0;
    // One of its texts covers the screen now.
    virtual bool Showing() const = 0;

protected:
    ~TextOverlay() = default;
};
