#pragma once
// The test room's chest: its first text stops at one sentence and asks
// whether to open it. The answer is stored as the chest's progress number
// (1 left shut, 2 opened), so a run can be checked from the saved events, and
// decides which of the two following sentences is read. An opened chest
// shows its second picture.
#include "events/NearEvent.h"

class EventPanel;
class ForEventText;

class TestQuestionEvent : public NearEvent {
public:
    static constexpr int kLeftShut = 1;
    static constexpr int kOpened = 2;

    // Index of the sentence the question stands in front of; the sentence
    // after it answers yes, the one after that answers no.
    int QuestionSen = 2;
    // The event panel's text box, whose sentence index the "no" answer moves.
    engine::Ref<ForEventText> MyTextBox;
    // The item (an ItemType value) the player finds in the chest when it is
    // opened; -1, as in the test room, for none. Lets a run check the item bar.
    int GainOnOpen = -1;

    bool asked = false;
    bool saidYes = false;
    bool saidNo = false;
    bool isOpened = false;

    void EnterGame(int _num, int _key) override;
    void OpenEvent() override;
    bool CanGoToNextSen(int _senNum) override;
    void StartTxt() override;
    void SelectYes() override;
    void SelectNo() override;

private:
    void StoreProgress(int _num);
    void ShowOpened();
    void GainFound();
};
