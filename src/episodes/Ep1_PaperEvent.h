#pragma once
// The torn paper that comes into the room when the cabinet opens. Its text
// reads only to sentence 4 until two different discoveries have been related
// to it (OpenRelate: 0 the trash's clue, 1 the unlocked diary); then it reads
// to the end and stores 1.
// Scene data: UpperBody (object, hidden when the room starts; the cabinet's
// paperEvent shows it), checkList (list of bool, at least 3 entries, all
// false). The paper's own object must be active when the room loads.
// Pictures: 0 the torn letter, 1 the letter made whole, shown from sentence
// 5 on (a room without it keeps picture 0).
#include <vector>

#include "events/NearEvent.h"

class Ep1_PaperEvent : public NearEvent {
public:
    engine::Ref<engine::GameObject> UpperBody;
    bool OpenAll = false;
    int checkCount = 0;
    std::vector<bool> checkList;

    void EnterGame(int _num, int _key) override;
    bool CanGoToNextSen(int _senNum) override;
    void TextRead(int _key) override;
    void StartTxt() override;
    void Initalize() override;

    void OpenRelate(int _key);
};
