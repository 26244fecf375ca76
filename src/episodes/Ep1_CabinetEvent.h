#pragma once
// The cabinet, closed until the craw opens it. Reading the closed cabinet (or
// just closing its panel) tells the craw about it. Open, its panel shows the
// inside with three spots: the bear, cut open with SCISSORS at sentence 3 of
// text 3 after a question (gives BOX_KEY, progress 2), and the box, opened with
// BOX_KEY at sentence 2 of text 2 after a question (the clock, progress 3).
// Scene data: _cabinetInner (sprite renderer, the inside drawn in the room,
// disabled in the room), crawEvent (Ep1_CrawEvent), paperEvent (object, the
// paper shown when the cabinet opens). Pictures: 0 closed, 1 open, 2 box
// closed, 3 box open, 4 bear, 5 bear cut open, 6 open with the bear cut,
// 7 open with the bear cut and the box opened (without 6 and 7 the open
// cabinet is always picture 1). Spots: 0 on the closed cabinet,
// 1 to 3 inside (keys 1 to 3 print texts 1 to 3). Texts: 0 closed (1
// sentence shows), 1 inside, 2 box (question at 2, at least 3 sentences,
// read again from 2), 3 bear (question at 3, at least 5 sentences, read again
// at 4). Diary: Ep1_Cabinet, Ep1_OpenCabninet, Ep1_Bear, Ep1_OpenBear,
// Ep1_Clock.
#include "events/NearEvent.h"

namespace engine {
class SpriteRenderer;
}
class Ep1_CrawEvent;

class Ep1_CabinetEvent : public NearEvent {
public:
    bool isOpened = false;
    bool isBoxOpened = false;
    bool isBearOpened = false;
    bool startOpen = false;
    engine::Ref<engine::SpriteRenderer> _cabinetInner;
    engine::Ref<Ep1_CrawEvent> crawEvent;
    engine::Ref<engine::GameObject> paperEvent;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void StartTxt() override;
    void SelectYes() override;
    void SelectNo() override;

    void OpenCabinet();
    void OpenBox();
    // Everything the opening changes in the room and the diary, without
    // storing progress: the craw's restore puts the open cabinet back with it.
    void ShowOpened();

private:
    void ShowInside();
    bool BearGate(int s);
    bool BoxGate(int s);
};
