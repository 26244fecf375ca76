#pragma once
// The tea table. Text 0 is the tea set; text 1 is the table's long text,
// whose sentences 1 to 4 need the book read (bookshelf) and whose sentences
// from 5 on need the light seen, the first of them making the bed's final
// text current; text 2 is the match (question at sentence 2; yes takes it).
// Pictures: 0 with the matches, 1 without; spot 2, on the matches, is off
// once they are taken (also after a load).
// Progress: 1 match taken.
#include "events/NearEvent.h"

class Ep2_BedEvent;

class Ep2_TableEvent : public NearEvent {
public:
    static constexpr int kTeaText = 0, kLongText = 1, kMatchText = 2;
    static constexpr int kMatchTaken = 1;
    static constexpr int kFirstBookSen = 1, kFirstLightSen = 5, kQuestionSen = 2;
    static constexpr int kMatchSpot = 2;

    engine::Ref<engine::GameObject> Match;
    engine::Ref<Ep2_BedEvent> bedEvent;
    bool isReadBook = false;
    bool isViewLight = false;
    // 1 once the match is taken; also the picture the panel opens on.
    int NowEventNum = 0;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OpenEvent() override;
    void SelectYes() override;
    void SelectNo() override;

    void EarnMatch();
};
