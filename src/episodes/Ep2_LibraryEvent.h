#pragma once
// The library cabinet: from the second sentence of each of its texts a shadow
// shows in its picture, gone again when the text ends.
#include "events/NearEvent.h"

class Ep2_LibraryEvent : public NearEvent {
public:
    // 1 while the shadow is shown.
    int NowEventNum = 0;

    void NextSentence() override;
    void EndText() override;
    void OpenEvent() override;
};
