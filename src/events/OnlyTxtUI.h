#pragma once
// The full-screen text overlay with no object and no picture: it hides the
// other controls, prints one of its own entries letter by letter in the
// language of the moment it opened, and when the last sentence has been read
// runs that entry's ending (0 ends the tutorial, 1 gives the controls back,
// 2 gives them back, resets the saved game and shows the end card). It lives
// for the whole run.
// A full-screen button on the overlay binds "GoToNext".
#include <string>
#include <string_view>
#include <vector>

#include "base/GameFramework.h"
#include "framework/TextOverlay.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

class OnlyTxtUI : public GameFramework, public TextOverlay {
public:
    static constexpr double kLetterSeconds = 0.05;
    static constexpr double kTailSeconds = 0.5;
    // What each entry is for (kTutorialText, kArrivalText, kEndingText) is
    // given with the overlay's interface; the entry number picks the ending.

    static inline engine::Ref<OnlyTxtUI> Instance;

    engine::Ref<engine::Text> MyTxt;
    std::vector<TextValue> MyTexts;
    std::vector<engine::Ref<engine::GameObject>> OtherUIs;
    // Pictures that go with one entry (by entry number): the tutorial's shows
    // where the stick and the action button will be. Only that entry's shows.
    std::vector<engine::Ref<engine::GameObject>> EntryHints;
    // The card the game ends on after the closing text (the game's name,
    // thanks, "the end"); without one the game quits there.
    engine::Ref<engine::GameObject> EndCard;
    // The tutorial's words tell the player to use the stick: `LiveControls`
    // stay on while they show (the stick, reached through a StickRelay on the
    // overlay), `ControlGaps` are put away meanwhile (the action button, which
    // would open the object the child stands at under the words).
    std::vector<engine::Ref<engine::GameObject>> LiveControls;
    std::vector<engine::Ref<engine::GameObject>> ControlGaps;

    void Awake() override;
    void OnDestroy() override;
    // A quit while the closing text shows keeps the saves: the continued game
    // plays the closing text again (the bed marks it begun), then the card.
    void OnApplicationQuit() override;

    void OpenTxt(int _key) override;
    bool Showing() const override { return NowView; }
    void GoToNext();
    void EndTxt();
    void OpenBlindEvent();
    void EndBlindEvent();
    engine::Routine Printing();

    // Read-only views of the text state, for the scene's tests.
    bool nowView() const { return NowView; }
    bool nowPrinting() const { return NowPrinting; }
    int nowLanNum() const { return NowLanNum; }
    int nowSenNum() const { return NowSenNum; }
    int nowValueNum() const { return NowValueNum; }
    int nowMaxSen() const { return NowMaxSen; }

private:
    // Sentence `NowSenNum` of entry `NowValueNum` in language `NowLanNum`;
    // empty when any of them is out of range.
    std::string_view CurrentSentence() const;
    void SetLabel(std::string s);
    std::string Label() const;
    void ShowOthers(bool active);
    void EndTheGame();
    // Draws again what the tutorial's words kept unseen beneath them.
    void ShowLiveControls();

    std::vector<engine::Ref<engine::Graphic>> unseen_;

    bool NowView = false;
    bool NowPrinting = false;
    int NowLanNum = 0;
    int NowSenNum = 0;
    int NowValueNum = 0;
    int NowMaxSen = 0;
};
