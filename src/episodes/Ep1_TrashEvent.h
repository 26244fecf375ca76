#pragma once
// The waste basket. Text 0 reads sentences 0 and 1 and moves on to text 1,
// whose sentence 1 asks whether to search it; yes searches it as sentence 1
// starts (picture 1, spot 1 off, progress 1). Text 0 then starts at sentence
// 2, and its sentence 4 relates the first clue to the paper (progress 2); from
// then on it starts at sentence 4. No moves it to its next text.
// Scene data: changeImg (sprite: the room's bin once searched, tipped over),
// NowEventNum (int, the picture the
// panel opens on; 0 in the room), paperEvent (Ep1_PaperEvent). Pictures: 0
// closed, 1 searched. Spot 1: the search spot. Texts: 0 the trash (at least 5
// sentences, the clue at 4), 1 the search (question at 1). Diary: Ep1_Trash,
// Ep1_OpenTrash.
#include "events/NearEvent.h"

class Ep1_PaperEvent;

class Ep1_TrashEvent : public NearEvent {
public:
    engine::Sprite changeImg;
    bool gainGlove = false;
    int NowEventNum = 0;
    bool OnceView = false;
    engine::Ref<Ep1_PaperEvent> paperEvent;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    bool AsksAt(int _senNum) const override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void StartTxt() override;
    void SelectYes() override;
    void SelectNo() override;

    void GainGlove();

private:
    void ShowTippedInRoom();
};
