/*
 * Picks the title's controls by looking for save files, and puts a question before a new game.
 * Enabling the object refreshes the controls; AskNewGame only opens the question, and
 * ConfirmNewGame alone resets the data and loads the episode 1 scene. A reference left unset is
 * skipped.
 */
#include "framework/TitleContinue.h"

#include <string>

#include "framework/SceneStart.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Reflect.h"

bool TitleContinue::SavedGameExists() {
    // One of these files is enough, so a partial save still offers to continue.
    for (const std::string* name :
         {&SAVE_JSON_NAME, &SAVE_DIARY_NAME, &SAVE_EVENT_NAME, &SAVE_TUTO_NAME, &SAVE_PLACE_NAME})
        if (FindFileExist(ReturnHere(*name))) return true;
    return false;
}

void TitleContinue::ShowChoices() {
    const bool saved = SavedGameExists();
    if (StartLabel) StartLabel->SetActive(!saved);
    if (ContinueLabel) ContinueLabel->SetActive(saved);
    if (NewGameButton) NewGameButton->SetActive(saved);
    // A question left open when the object was disabled does not come back with it.
    if (Confirm) Confirm->SetActive(false);
}

void TitleContinue::OnEnable() {
    ShowChoices();
}

void TitleContinue::Update() {
    if (Confirm && Confirm->activeSelf() && engine().input().GetKeyDown(engine::Key::Escape)) CancelNewGame();
}

void TitleContinue::AskNewGame() {
    if (Confirm) Confirm->SetActive(true);
}

void TitleContinue::ConfirmNewGame() {
    if (Confirm) Confirm->SetActive(false);
    // Reset before the load is requested, so the new scene does not start from the old save.
    ResetData();
    engine().LoadScene(SceneStart::kEpisode1Scene);
}

void TitleContinue::CancelNewGame() {
    if (Confirm) Confirm->SetActive(false);
}

ENGINE_REGISTER(TitleContinue, GameFramework,
                .Field("StartLabel", &TitleContinue::StartLabel)
                    .Field("ContinueLabel", &TitleContinue::ContinueLabel)
                    .Field("NewGameButton", &TitleContinue::NewGameButton)
                    .Field("Confirm", &TitleContinue::Confirm)
                    .Method("AskNewGame", &TitleContinue::AskNewGame)
                    .Method("ConfirmNewGame", &TitleContinue::ConfirmNewGame)
                    .Method("CancelNewGame", &TitleContinue::CancelNewGame))
