#pragma once
// The crowbar by the wall. Text 0 until the cabinet has been read; then text
// 1, whose sentence 1 asks whether to use it on the cabinet (progress 1). Yes
// reads text 1 on; when it ends (or the panel closes) the cabinet opens
// (cabinet 1, craw 2) and the craw moves to text 2: from then on it lies on
// the floor by the cabinet (picture 1, and picture 2 in the room).
// Scene data: cabinetEvent (Ep1_CabinetEvent), NowEventNum (int, no effect).
// Texts: 0 before, 1 the question (at 1, at least 2 sentences), 2 after.
// Diary: Ep1_Craw.
#include "events/NearEvent.h"

class Ep1_CabinetEvent;

class Ep1_CrawEvent : public NearEvent {
public:
    bool isCrawUsed = false;
    bool detectCabinet = false;
    engine::Ref<Ep1_CabinetEvent> cabinetEvent;
    int NowEventNum = 0;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    bool AsksAt(int _senNum) const override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void SelectYes() override;
    void SelectNo() override;

    // Called by the cabinet when it has been read.
    void OpenCraw();
};
