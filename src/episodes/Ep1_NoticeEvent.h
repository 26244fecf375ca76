#pragma once
// The notice on the left wall: every end of a text (and every closing of its
// panel) records the diary entry Ep1_LeftWall; its text never moves on.
// Scene data: NowEventNum (int, kept for the room files, no effect).
#include "events/NearEvent.h"

class Ep1_NoticeEvent : public NearEvent {
public:
    int NowEventNum = 0;

    void EndText() override;
};
