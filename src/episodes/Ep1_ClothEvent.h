#pragma once
// The cloth over the chair, hiding a doll and the scissors. Text 0 asks at
// sentence 3 whether to pull it; yes pauses the text and turns the action
// button into a tapping game: each accepted tap shakes the panel and plays the
// effect sound, with 0.5 s between accepted taps, until MaxClickCount taps
// open the cloth (progress 1). Holding the action button (or its key) counts
// as tapping as fast as the game accepts, for players who cannot tap fast.
// The open cloth shows the doll (spot 1, text 1) and the scissors (spot 2,
// text 2, whose first advance gives SCISSORS, progress 2). Leaving the object
// stops an unfinished game; its taps stay counted.
// Scene data: MaxClickCount (int), MyRender (sprite renderer, the cloth drawn
// in the room), holdTaps (bool, true: holding counts as taps), DollNames (the
// panel's title in each language once the doll shows, else the sheet's).
// Pictures: 0 closed, 1 open, 2 the doll, 3 the open cloth for the room, 4
// open with the scissors taken (a room without it keeps picture 1), then
// 5, 6, ... the closed cloth with one, two, ... pins pulled out (a tug past
// the last of them keeps the last; a room without them keeps picture 0).
// Spots: 0 closed cloth, 1 doll, 2 scissors. Texts: 0 closed (question at 3, at least 3
// sentences), 1 doll, 2 scissors (at least 2 sentences). The cursor's two
// pictures are the CursorMove's. Diary: Ep1_Cloth, Ep1_OpenCloth,
// Ep1_ClothDoll, Ep1_Scissor.
#include <string>
#include <vector>

#include "events/NearEvent.h"
#include "platform/Routine.h"

namespace engine {
class SpriteRenderer;
}
class CursorMove;

class Ep1_ClothEvent : public NearEvent {
public:
    static constexpr double kTapCooldown = 0.5;

    int nowClickCount = 0;
    int MaxClickCount = 0;
    bool isClothOpen = false;
    bool isOpeningCloth = false;
    bool isGetScissors = false;
    engine::Ref<engine::SpriteRenderer> MyRender;
    bool readyClick = false;
    bool holdTaps = true;
    std::vector<std::string> DollNames;

    void EnterGame(int _num, int _key) override;
    void EscapeText() override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void PlayGame() override;
    const std::string& DisplayName() const override;
    void StartTxt() override;
    void SelectYes() override;
    void SelectNo() override;

    void StartOpenCloth();
    void EndOpenCloth();
    engine::Routine DelayOpening();

    // The held action button taps for the player while the game runs.
    void Update() override;
    // The action button or its key is held down now.
    bool ActionHeld() const;

private:
    CursorMove* Cursor() const;
    // The count of tugs under the sentence that asked for them.
    void ShowTugs();
    void CursorPicture(int k);
    void RoomShowsOpen();
    // The open cloth, with or without the scissors in its folds.
    void ShowOpen() const;
    // The closed cloth with as many pins pulled as there were tugs.
    void ShowClosed() const;
};
