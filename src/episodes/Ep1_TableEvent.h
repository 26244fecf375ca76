#pragma once
// The side table with a child's picture and a death paper. Texts 1 and 2 ask
// at sentence 1 whether to look; yes shows the picture (2 for the child's
// picture, 1 for the death paper) with every spot off, and the text reads on
// from sentence 1 over it. When the text ends the panel goes back to picture 0
// with spots 0 to 2; Ep1_Table is recorded at the end of every text except
// the one that showed the death paper. No progress is stored.
// Scene data: NowEventNum (int, 0 in the room). Pictures: 0 table, 1 death
// paper, 2 child's picture. Spots 0, 1, 2 (keys 0 to 2 print texts 0 to 2).
// Texts: 0 table, 1 child's picture, 2 death paper (questions at 1, at least
// 2 sentences). Diary: Ep1_Table, Ep1_ChildPicture, Ep1_DeathPaper.
#include "events/NearEvent.h"

class Ep1_TableEvent : public NearEvent {
public:
    int NowEventNum = 0;
    bool nowViewing = false;

    void EnterGame(int _num, int _key) override;
    void NextSentence() override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    bool AsksAt(int _senNum) const override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void StartTxt() override;
    void SelectYes() override;
    void SelectNo() override;
    void CallYesOrNo() override;

private:
    void BackToTable();
};
