#pragma once
// The text-only overlay (OnlyTxtUI, in the event layer) as the tutorial walk
// and the fades see it: open one of its full-screen texts.
#include "base/SceneHook.h"

class TextOverlay : public SceneHook<TextOverlay> {
public:
    // What each entry is for; the entry number picks the ending.
    static constexpr int kTutorialText = 0;
    static constexpr int kArrivalText = 1;
    static constexpr int kEndingText = 2;

    virtual void OpenTxt(int _key) = 0;

protected:
    ~TextOverlay() = default;
};
