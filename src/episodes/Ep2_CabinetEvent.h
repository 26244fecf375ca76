#pragma once
// The bookshelf: a book and a locked compartment. Reading the book (text 0)
// tells the table that the book has been read; a yes at the compartment
// (text 1, question at sentence 1) finds the hairpin and gives the light its
// rubber band. Text 2, the second compartment, stays shut after one sentence.
// Pictures: 0 the shelf, 1 the compartment open with the hairpin and the
// hair tie, 2 open with the hairpin alone (the shelf once the hair tie is
// taken; without it picture 1), 3 and 4 the book's pages, 5 the bookshelf
// in the room with the compartment open (the room's sprite once it is;
// optional).
// Progress: 1 book read, 2 compartment open, 3 both.
#include "events/NearEvent.h"

class Ep2_LightEvent;
class Ep2_TableEvent;

class Ep2_CabinetEvent : public NearEvent {
public:
    static constexpr int kBookText = 0, kCompartmentText = 1, kSecondText = 2;
    static constexpr int kBookRead = 1, kOpened = 2, kBoth = 3;
    static constexpr int kQuestionSen = 1;
    // An open compartment's text starts here.
    static constexpr int kOpenedSen = 3;

    engine::Ref<Ep2_TableEvent> tableEvent;
    engine::Ref<Ep2_LightEvent> lightEvent;
    bool secondOpend = false;
    bool firstOpend = false;

    void EnterGame(int _num, int _key) override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void StartTxt() override;
    void SelectYes() override;
    void SelectNo() override;

    void OpenFirst();
    void OpenSecond();

private:
    int Emptied() const;
    // The shelf as the player left it: shut, or open without the hair tie.
    int Overview() const;
    void MarkBookRead();
    void GiveRubberBand();
};
