// The text overlay: how it opens and prints, the tap that completes and
// advances, the ending of each entry, and the control hiding used alone.
#include "overlay_fixture.h"

namespace overlay_test {
namespace {

constexpr double kEps = 1e-6;

TEST_F(Screen, TheOverlayHidesItselfWhenCreatedAndSurvivesSceneLoads) {
    EXPECT_FALSE(overlayObject->activeSelf());
    EXPECT_EQ(ControlsShown(), kAllShown);
    env.Build({json{{"name", "NextRoom"}}});
    env.Frames(1);
    ASSERT_TRUE(OnlyTxtUI::Instance) << "the overlay lives for the whole run";
    EXPECT_EQ(OnlyTxtUI::Instance.Get(), overlay);
}

TEST_F(Screen, OpenPrintsLetterByLetterWithLineBreaksThenTheTail) {
    overlay->OpenTxt(1);
    EXPECT_TRUE(overlayObject->activeSelf());
    EXPECT_EQ(ControlsShown(), kAllHidden);
    EXPECT_EQ(overlay->nowMaxSen(), 2);
    EXPECT_EQ(label->text, "a") << "the first letter is written at once";
    // The opening letter and its time seed the list, so the loop can compare each later label with
    // the last one kept and record only changes.
    std::vector<std::pair<double, std::string>> seen{{env.engine->time(), label->text}};
    while (overlay->nowPrinting() && seen.size() < 100) {
        env.Frames(1);
        if (label->text != seen.back().second) seen.emplace_back(env.engine->time(), label->text);
    }
    std::vector<std::string> labels;
    for (auto& [t, s] : seen) labels.push_back(s);
    EXPECT_EQ(labels, (std::vector<std::string>{"a", "ab", "ab\n", "ab\nc"}));
    // Four labels give three gaps. A change is noticed only after a frame has run, so each gap may
    // differ from 0.05 s by up to one frame.
    for (size_t k = 1; k < seen.size(); ++k)
        EXPECT_NEAR(seen[k].first - seen[k - 1].first, 0.05, kFrame + kEps);
    // Four letters, the line break counted as one, at 0.05 s each and the 0.5 s tail give at least
    // 0.7 s.
    EXPECT_GE(env.engine->time() - seen.front().first, 4 * 0.05 + 0.5 - kEps);
}

// The entry, its length and every letter come from the language of the moment
// the overlay opened, whatever the player picks while it shows.
TEST_F(Screen, ALanguageSwitchWhileOpenKeepsTheCapturedLanguage) {
    struct Case {
        const char* name;
        double switchAfter;  // seconds after opening
    };
    // Printing takes about 0.7 s, so 0.06 s falls after the second letter and 1.0 s falls in the
    // wait for a tap.
    for (const Case c :
         {Case{"while the first sentence prints", 0.06}, Case{"after the first sentence", 1.0}}) {
        SCOPED_TRACE(c.name);
        // The case before left the language on English, so Korean is set again before the overlay
        // opens and captures it.
        text->MyType = LanguageType::KOREAN;
        overlay->OpenTxt(1);
        Seconds(c.switchAfter);
        text->ChangeLanguage(static_cast<int>(LanguageType::ENGLISH));
        UntilPrinted();
        EXPECT_EQ(label->text, "ab\nc");
        tapArea->Press();
        UntilPrinted();
        EXPECT_EQ(label->text, "de");
        EXPECT_EQ(overlay->nowLanNum(), static_cast<int>(LanguageType::KOREAN));
        // This second press has to close the overlay. Had the count followed the switch to
        // English, the first press would already have closed it and "de" would never have shown.
        tapArea->Press();
        EXPECT_FALSE(overlayObject->activeSelf()) << "two Korean sentences, though English has one";
    }
}

TEST_F(Screen, TapsCompleteThenAdvanceThenEndEntryOneWithTheControlsBack) {
    overlay->OpenTxt(1);
    Seconds(0.06);
    Tap("Screen/Overlay");
    EXPECT_EQ(label->text, "ab\nc") << "a tap during printing shows the whole sentence";
    EXPECT_FALSE(overlay->nowPrinting());
    // A second is longer than the rest of the print would have taken, so a routine still running
    // would have overwritten the label by now.
    Seconds(1);
    EXPECT_EQ(label->text, "ab\nc") << "nothing prints after the completed sentence";
    Tap("Screen/Overlay");
    EXPECT_EQ(overlay->nowSenNum(), 1);
    UntilPrinted();
    EXPECT_EQ(label->text, "de");
    EXPECT_EQ(ControlsShown(), kAllHidden);
    Tap("Screen/Overlay");
    EXPECT_FALSE(overlayObject->activeSelf());
    EXPECT_FALSE(overlay->nowView());
    EXPECT_EQ(ControlsShown(), kAllShown);
    overlay->GoToNext();
    EXPECT_EQ(ControlsShown(), kAllShown) << "a closed overlay ignores the advance";
}

// What one entry must leave behind once its last sentence is tapped away. controlsAfter is
// compared with ControlsShown, and the two flags cover the tutorial and the saves.
struct Ending {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const Ending& c, std::ostream* os) { *os << "entry " << c.entry; }
    int entry;
    std::vector<bool> controlsAfter;
    bool tutorialEnded;
    bool gameReset;
};

class EntryEnding : public Screen, public ::testing::WithParamInterface<Ending> {};

TEST_P(EntryEnding, ReadingTheLastSentenceRunsTheEntrysOwnEnding) {
    const Ending& c = GetParam();
    // Only the file's existence matters: it is gone after a reset and still there otherwise.
    env.WriteRaw("PlaceData.json", "x");
    tutorial->StartTutoMove();
    bool shownBeforeReset = false;
    // The probe's callback runs when the first control is shown and notes whether the reset flag
    // was still unset. Entry 0 leaves the controls hidden, so the result is read only for the
    // entry that resets.
    controls[0]->AddComponent<ShowProbe>()->onShow = [&] {
        shownBeforeReset = !GameFramework::g_kDataMgr().isReset;
    };
    overlay->OpenTxt(c.entry);
    ASSERT_GT(overlay->nowMaxSen(), 0);
    for (int s = 0; s < overlay->nowMaxSen(); ++s) {
        UntilPrinted();
        tapArea->Press();
    }
    EXPECT_FALSE(overlayObject->activeSelf());
    EXPECT_EQ(ControlsShown(), c.controlsAfter);
    EXPECT_EQ(!tutorial->gameObject()->activeSelf(), c.tutorialEnded);
    EXPECT_EQ(player->tuToClear, c.tutorialEnded);
    EXPECT_EQ(env.Saved("PlaceData.json"), !c.gameReset);
    EXPECT_FALSE(env.engine->quitRequested()) << "the game never closes itself";
    EXPECT_EQ(env.Count("back to the title as at a new start"), c.gameReset ? 1u : 0u)
        << "with no card the reset goes back to the title";
    if (c.gameReset) {
        EXPECT_TRUE(shownBeforeReset) << "the controls come back before the save goes";
    }
}

// Entry 0 ends the tutorial and keeps the controls hidden, entry 1 just returns them, and entry 2
// returns them and resets the game. The last argument names the tests Entry0, Entry1 and Entry2.
INSTANTIATE_TEST_SUITE_P(Entries, EntryEnding,
                         ::testing::Values(Ending{0, kAllHidden, true, false},
                                           Ending{1, kAllShown, false, false},
                                           Ending{2, kAllShown, false, true}),
                         [](const auto& info) { return "Entry" + std::to_string(info.param.entry); });

TEST_F(Screen, OpeningAnEntryThatDoesNotExistDoesNothing) {
    // Entries 0 to 2 are used above, so 3 is the first key past the end and -1 lies below the
    // start.
    for (int key : {3, 10, -1}) {
        SCOPED_TRACE(key);
        overlay->OpenTxt(key);
        EXPECT_FALSE(overlayObject->activeSelf());
        EXPECT_FALSE(overlay->nowView());
        EXPECT_EQ(ControlsShown(), kAllShown) << "no control is hidden";
    }
}

TEST_F(Screen, EntriesWithNothingToPrintStillRunTheTailAndEndOnOneTap) {
    auto entry = [](std::vector<std::vector<std::string>> perLanguage) {
        TextValue t;
        for (auto& sentences : perLanguage) t.languages.push_back(Sentences{std::move(sentences)});
        return t;
    };
    struct Case {
        const char* name;
        std::vector<TextValue> texts;
    };
    // OpenTxt(1) reads the second entry of each list; the first one only fills index 0.
    const Case cases[] = {
        {"no sentences in the current language", {entry({{}, {"english only"}}), entry({{}})}},
        {"an empty sentence", {entry({{""}}), entry({{""}})}},
        {"no language lists at all", {entry({}), entry({})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        overlay->MyTexts = c.texts;
        overlay->OpenTxt(1);
        EXPECT_TRUE(overlay->nowPrinting());
        // With no letters to wait for, only the 0.5 s tail runs: at 0.45 s it is still going, and
        // at 0.55 s it is over.
        Seconds(0.45);
        EXPECT_TRUE(overlay->nowPrinting());
        Seconds(0.1);
        EXPECT_FALSE(overlay->nowPrinting());
        EXPECT_EQ(label->text, "");
        tapArea->Press();
        EXPECT_FALSE(overlayObject->activeSelf());
        EXPECT_EQ(ControlsShown(), kAllShown);
    }
}

TEST_F(Screen, HidingTheControlsAloneRestoresEveryListedOne) {
    controls[1]->SetActive(false);  // hidden before, by someone else
    overlay->OpenBlindEvent();
    EXPECT_EQ(ControlsShown(), kAllHidden);
    EXPECT_FALSE(overlayObject->activeSelf()) << "only the controls change";
    // Control 1 comes back too, though it was hidden before OpenBlindEvent: earlier states are not
    // put back.
    overlay->EndBlindEvent();
    EXPECT_EQ(ControlsShown(), kAllShown);

    overlay->OpenTxt(1);
    overlay->EndBlindEvent();
    EXPECT_TRUE(overlay->nowView()) << "the text state is not touched";
    EXPECT_TRUE(overlayObject->activeSelf());
    UntilPrinted();
    EXPECT_EQ(label->text, "ab\nc");
}

TEST_F(Screen, TextsThatShrinkWhilePrintingAreNeverReadPastTheirEnd) {
    overlay->OpenTxt(1);
    Seconds(0.06);
    // Two letters are out by now, so the next position lies beyond the one-letter sentence. The
    // text is read live, while the language and the count were fixed at opening.
    overlay->MyTexts[1].languages[0].values[0] = "x";
    UntilPrinted();
    EXPECT_EQ(label->text, "x")
        << "the shorter sentence shows whole, as in the panel's box; nothing is read beyond its end";
    // The second sentence no longer exists, yet the press still moves on to it: it prints as
    // empty, runs its tail and takes one more press.
    overlay->MyTexts[1].languages[0].values.clear();
    tapArea->Press();
    UntilPrinted();
    EXPECT_EQ(label->text, "");
    tapArea->Press();
    EXPECT_FALSE(overlayObject->activeSelf()) << "the count taken at opening still ends the entry";
}

TEST_F(Screen, TheFirstArrivalInEpisodeTwoOpensTheArrivalText) {
    auto* blind =
        env.engine->CreateObject("Blind", env.engine->FindByPath("Screen"))->AddComponent<BlindAnimation>();
    struct Case {
        EPISODE episode;
        int place;
        bool opens;
    };
    // The opening case must come last: the overlay stays open after it, and the checks below the
    // loop read its state. Place 2 is what an arrival leaves behind, so the second case stands for
    // a place already reached.
    for (const Case c : {Case{EPISODE::EPISODE_1, 0, false}, Case{EPISODE::EPISODE_2, 2, false},
                         Case{EPISODE::EPISODE_2, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "episode " << static_cast<int>(c.episode) << " place " << c.place);
        EventManager::Instance->NowEp = c.episode;
        player->mk_placeData = c.place;
        blind->EndBright();
        EXPECT_EQ(overlay->nowView(), c.opens);
        EXPECT_EQ(ControlsShown(), c.opens ? kAllHidden : kAllShown);
    }
    EXPECT_EQ(overlay->nowValueNum(), OnlyTxtUI::kArrivalText);
    EXPECT_EQ(player->mk_placeData, 2);
}

// With an end card in the scene, the closing text's last sentence resets the
// saves and shows the card; the game goes on (the card leads to the title).
TEST_F(Screen, TheEndingShowsTheEndCardInsteadOfQuitting) {
    env.WriteRaw("PlaceData.json", "x");
    engine::GameObject* card = env.engine->CreateObject("Card", env.engine->FindByPath("Screen"));
    card->SetActive(false);
    overlay->EndCard = card;
    overlay->OpenTxt(OnlyTxtUI::kEndingText);
    for (int s = 0; s < overlay->nowMaxSen(); ++s) {
        UntilPrinted();
        tapArea->Press();
    }
    EXPECT_FALSE(overlayObject->activeSelf());
    EXPECT_TRUE(card->activeSelf()) << "the game ends on its card";
    EXPECT_EQ(ControlsShown(), kAllHidden) << "nothing to press on the card but the card";
    EXPECT_TRUE(GameFramework::g_kDataMgr().isReset);
    EXPECT_FALSE(env.Saved("PlaceData.json"));
    EXPECT_FALSE(env.engine->quitRequested());
}

// A quit during the closing text keeps the saves (the bed has marked the
// ending begun, and the continued game plays it again), as during any text.
TEST_F(Screen, QuittingDuringTheClosingTextKeepsTheSaves) {
    for (int entry : {OnlyTxtUI::kArrivalText, OnlyTxtUI::kEndingText}) {
        SCOPED_TRACE(entry);
        env.WriteRaw("PlaceData.json", "x");
        overlay->OpenTxt(entry);
        UntilPrinted();
        // The quit hook is called directly, so the engine keeps running and both entries can be
        // tried in turn.
        overlay->OnApplicationQuit();
        EXPECT_FALSE(GameFramework::g_kDataMgr().isReset);
        EXPECT_TRUE(env.Saved("PlaceData.json"));
        // The checks come before this press because finishing the closing text's last sentence
        // removes the save.
        tapArea->Press();
    }
}

}  // namespace
}  // namespace overlay_test
