#pragma once
// The mirror says something new after each visit: every end of a text (or of
// the visit) marks it seen, and walking away from it then moves it on to its
// next text, up to text 6, where it stays. Its text number is not saved.
#include "events/NearEvent.h"

class Ep2_MirrorEvent : public NearEvent {
public:
    static constexpr int kLastText = 6;

    int NowEventNum = 0;

    void EscapeText() override;
    void EndText() override;
    // Entry `NowEventNum`, whatever the key; printing reads the current text.
    const TextValue& ReturnText(int _key) const override;
};
