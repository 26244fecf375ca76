#pragma once
// The title's way into a game. With a saved game on disk the start control
// continues it (its label says so) and a second control begins a new game,
// asking first, since the saved game is erased; without one there is only the
// start. The question closes with its no, a tap beside it, or the back key.
#include "base/GameFramework.h"

class TitleContinue : public GameFramework {
public:
    // The start control's two labels: a first game's, and the saved game's.
    engine::Ref<engine::GameObject> StartLabel;
    engine::Ref<engine::GameObject> ContinueLabel;
    engine::Ref<engine::GameObject> NewGameButton;
    // The question over the title, with its yes and no.
    engine::Ref<engine::GameObject> Confirm;

    void OnEnable() override;
    void Update() override;

    void AskNewGame();
    // Erases the saved game as "Start over" does, then opens the first room as a new game.
    void ConfirmNewGame();
    void CancelNewGame();

    // Whether the save folder holds a game (any of its files but the options).
    static bool SavedGameExists();

private:
    void ShowChoices();
};
