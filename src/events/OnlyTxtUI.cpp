/*
 * Shows one entry of `MyTexts` over the whole screen, sentence by sentence, then runs what follows
 * that entry. `OpenTxt` hides the other controls, fixes entry, language and sentence count, and
 * starts `Printing`. `GoToNext` completes a sentence still being printed or moves to the next, and
 * past the last one it calls `EndTxt`, which hides the overlay and brings the controls back or
 * hands that to the tutorial. `NowValueNum`, `NowLanNum` and `NowSenNum` together pick the
 * sentence that the typewriter and the label read, so they must be set before either is used.
 */
#include "events/OnlyTxtUI.h"

#include "events/ForEventText.h"
#include "movement/TestTutoEvent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "text/TextMgr.h"
#include "ui/MenuControls.h"

ENGINE_REGISTER(OnlyTxtUI, GameFramework,
                .Field("MyTxt", &OnlyTxtUI::MyTxt)
                    .Field("MyTexts", &OnlyTxtUI::MyTexts)
                    .Field("OtherUIs", &OnlyTxtUI::OtherUIs)
                    .Field("EntryHints", &OnlyTxtUI::EntryHints)
                    .Field("EndCard", &OnlyTxtUI::EndCard)
                    .Field("LiveControls", &OnlyTxtUI::LiveControls)
                    .Field("ControlGaps", &OnlyTxtUI::ControlGaps)
                    .Method("OpenTxt", &OnlyTxtUI::OpenTxt)
                    .Method("GoToNext", &OnlyTxtUI::GoToNext)
                    .Method("EndTxt", &OnlyTxtUI::EndTxt)
                    .Method("OpenBlindEvent", &OnlyTxtUI::OpenBlindEvent)
                    .Method("EndBlindEvent", &OnlyTxtUI::EndBlindEvent))

namespace {
// The lower layers reach this script through its interface.
[[maybe_unused]] const bool kFoundTextOverlay =
    TextOverlay::Find([]() -> TextOverlay* { return OnlyTxtUI::Instance.Get(); });
}  // namespace

namespace {
// A missing entry or language counts as 0 sentences, so callers need no range check of their own.
int SentenceCount(const std::vector<TextValue>& texts, int entry, int language) {
    if (entry < 0 || static_cast<size_t>(entry) >= texts.size() || language < 0) return 0;
    const auto& languages = texts[static_cast<size_t>(entry)].languages;
    if (static_cast<size_t>(language) >= languages.size()) return 0;
    return static_cast<int>(languages[static_cast<size_t>(language)].values.size());
}
}  // namespace

void OnlyTxtUI::Awake() {
    Instance = this;
    engine().KeepSingleAcrossLoads(gameObject());
    gameObject()->SetActive(false);
}

void OnlyTxtUI::OnDestroy() {
    // A newer overlay may have taken `Instance` over in its `Awake`; the old one's end must not
    // clear that.
    if (Instance == this) Instance = nullptr;
}

std::string_view OnlyTxtUI::CurrentSentence() const {
    // This one test guards all three indexes: a bad entry or language gives a count of 0, which no
    // `NowSenNum` is below.
    if (NowSenNum < 0 || NowSenNum >= SentenceCount(MyTexts, NowValueNum, NowLanNum)) return {};
    return MyTexts[static_cast<size_t>(NowValueNum)]
        .languages[static_cast<size_t>(NowLanNum)]
        .values[static_cast<size_t>(NowSenNum)];
}

void OnlyTxtUI::SetLabel(std::string s) {
    if (!MyTxt) return;
    MyTxt->text = std::move(s);
    // `wholeText` gets the full sentence even while `text` holds only its first letters, so
    // `NowSenNum` has to be current before this is called.
    MyTxt->wholeText = typewriter::WithLineBreaks(std::string(CurrentSentence()));
}

std::string OnlyTxtUI::Label() const {
    return MyTxt ? MyTxt->text : std::string{};
}

void OnlyTxtUI::ShowOthers(bool active) {
    for (auto& o : OtherUIs)
        if (o) o->SetActive(active);
}

void OnlyTxtUI::OpenTxt(int _key) {
    if (_key < 0 || static_cast<size_t>(_key) >= MyTexts.size()) {
        engine::Log::Warning("overlay: " + gameObject()->Path() + " has no text " + std::to_string(_key));
        return;
    }
    // Comes before the live controls are switched on below, so that one also listed in `OtherUIs`
    // ends up on.
    ShowOthers(false);
    for (size_t i = 0; i < EntryHints.size(); ++i)
        if (EntryHints[i]) EntryHints[i]->SetActive(static_cast<int>(i) == _key);
    const bool tutorial = _key == kTutorialText;
    // Gives back what an earlier tutorial opening still keeps unseen, before the list is filled
    // anew.
    ShowLiveControls();
    if (tutorial) {
        // On, but unseen under the words: the overlay shows their pictures.
        for (auto& o : LiveControls) {
            if (!o) continue;
            o->SetActive(true);
            for (auto* g : o->GetComponentsInChildren<engine::Graphic>(true)) {
                // A graphic that is already off is not noted, so `ShowLiveControls` will not turn
                // on something that was off before the tutorial.
                if (!g->enabled()) continue;
                g->SetEnabled(false);
                unseen_.emplace_back(g);
            }
        }
    }
    for (auto& o : ControlGaps)
        if (o) o->SetActive(!tutorial);
    NowValueNum = _key;
    // The whole entry prints in the language of this moment, even if the
    // player switches languages before it ends.
    NowLanNum = static_cast<int>(TextMgr::Instance ? TextMgr::Instance->MyType : LanguageType::KOREAN);
    NowSenNum = 0;
    // Stays 0 when the entry has no list for this language; the first step forward then ends the
    // text.
    NowMaxSen = SentenceCount(MyTexts, NowValueNum, NowLanNum);
    NowView = true;
    SetLabel({});
    gameObject()->SetActive(true);
    // A routine left from an earlier opening would write its letters into the same label.
    StopRoutine(typewriter::kPrintingRoutine);
    StartRoutine(Printing(), typewriter::kPrintingRoutine);
}

// The callbacks read the sentence and label when called, not when the routine is made. This class
// only ever lowers `NowPrinting`; raising it is left to the typewriter.
engine::Routine OnlyTxtUI::Printing() {
    return typewriter::Print({[this] { return CurrentSentence(); },
                              [this] { return Label(); },
                              [this](std::string s) { SetLabel(std::move(s)); },
                              {}},
                             !MyTexts.empty(), NowPrinting);
}

// A press during printing shows the rest of the sentence at once, and the press after that moves
// on. Presses while no text is on show do nothing.
void OnlyTxtUI::GoToNext() {
    if (!NowView) return;
    StopRoutine(typewriter::kPrintingRoutine);
    if (NowPrinting) {
        SetLabel(typewriter::WithLineBreaks(std::string(CurrentSentence())));
        // The routine was stopped above, so the flag is lowered here; otherwise the next press
        // would complete the same sentence again.
        NowPrinting = false;
        return;
    }
    // With 3 sentences, `NowSenNum` runs 0, 1, 2; the step that makes it 3 finds nothing below
    // `NowMaxSen` and ends the text.
    ++NowSenNum;
    if (NowSenNum < NowMaxSen) {
        SetLabel({});
        StartRoutine(Printing(), typewriter::kPrintingRoutine);
        return;
    }
    EndTxt();
}

void OnlyTxtUI::EndTxt() {
    if (NowValueNum != kTutorialText) {
        ShowOthers(true);
    } else if (TestTutoEvent::Instance) {
        // The tutorial's end gives the controls back through the fade's own list.
        TestTutoEvent::Instance->EndTuto();
    } else {
        engine::Log::Warning("overlay: the tutorial text ended but the scene has no tutorial walk");
    }
    const bool ending = NowValueNum == kEndingText;
    for (auto& o : ControlGaps)
        if (o) o->SetActive(true);
    ShowLiveControls();
    gameObject()->SetActive(false);
    NowView = false;
    NowPrinting = false;
    // Runs last because `EndTheGame` hides the other controls again for the card, after they were
    // switched on above.
    if (ending) EndTheGame();
}

// The saves are reset as the game ends; the end card then takes the player
// back to the title. A scene without a card starts over as the menu's reset does.
void OnlyTxtUI::EndTheGame() {
    if (EndCard) {
        ShowOthers(false);
        GameFramework::ResetData();
        EndCard->SetActive(true);
        return;
    }
    if (MenuUI::Instance)
        MenuUI::Instance->ResetData();
    else
        engine::Log::Warning("overlay: the ending text ended but there is no menu to reset the game");
}

// The saves stay: the bed has marked the ending begun, and the continued game
// plays the closing text again to its card, where the saves go.
void OnlyTxtUI::OnApplicationQuit() {
    if (!NowView || NowValueNum != kEndingText) return;
    engine::Log::Write("overlay: the game was left during the closing text; it plays again when continued");
}

void OnlyTxtUI::ShowLiveControls() {
    // Emptying the list afterwards makes a second call harmless, as both opening and ending a text
    // come through here.
    for (auto& g : unseen_)
        if (g) g->SetEnabled(true);
    unseen_.clear();
}

// Hides the other controls without opening a text: `NowView` is untouched, so `Showing` does not
// report it. `EndBlindEvent` is its counterpart.
void OnlyTxtUI::OpenBlindEvent() {
    ShowOthers(false);
}

void OnlyTxtUI::EndBlindEvent() {
    ShowOthers(true);
}
