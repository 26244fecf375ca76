#pragma once
// The sister's bed, where the game ends. Text 0 is the bed; once the table's
// long text has been read, text 1 (the final text) is current, and its end,
// or closing the bed's panel, starts the ending: the panel closes and the
// overlay shows the closing text, whose end resets the saved game and shows
// the end card. A game left during the closing text plays it again when continued.
// Progress 1: the table's story has been read to its end, so the final text
// is current again after a restart.
#include "events/NearEvent.h"

class Ep2_BedEvent : public NearEvent {
public:
    static constexpr int kFinalText = 1;
    // How long a continued game shows the room before the ending resumes.
    static constexpr double kResumeSeconds = 1.0;

    void Start() override;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    void OpenEvent() override;

    // The final text becomes current, and stays so through a restart (the
    // table calls it when its story has been read to its end).
    void Drink();
    void StartEnding();
};
