// The typewriter's letters, its tail, the press that completes or advances,
// and how it survives texts that are empty or change under it.
#include "data/Preferences.h"
#include "typewriter_fixture.h"

namespace typewriter_test {
namespace {

// One frame of the fixture's clock, which moves only in steps of 1/60 s. A wait can end only on a
// frame, so the upper limits below grant whole frames of slack, while the lower limits grant only
// the rounding error in kEps.
constexpr double kFrame = 1.0 / 60;
constexpr double kEps = 1e-6;

TEST_F(Panel, LettersComeEveryTwentiethSecondWithDollarAsLineBreakThenHalfSecondTail) {
    Open({Entry({"ab$cd"})});
    Touch(spots[0]);
    const double t0 = engine.time();
    EXPECT_EQ(label->text, "a") << "the first letter is written at once";
    auto trace = Trace();
    std::vector<std::string> labels;
    for (auto& [t, s] : trace) labels.push_back(s);
    EXPECT_EQ(labels, (std::vector<std::string>{"a", "ab", "ab\n", "ab\nc", "ab\ncd"}));
    for (size_t k = 1; k < trace.size(); ++k) {
        double step = trace[k].first - trace[k - 1].first;
        EXPECT_GE(step, 0.05 - kEps) << "letter " << k;
        EXPECT_LE(step, 0.05 + kFrame + kEps) << "letter " << k;
    }
    const double tail = engine.time() - trace.back().first;
    EXPECT_GE(tail, 0.55 - kEps);
    EXPECT_LE(tail, 0.55 + 2 * kFrame + kEps);
    EXPECT_FALSE(box->NowPrinting);
    EXPECT_TRUE(box->NowView);
    EXPECT_GE(engine.time() - t0, 5 * 0.05 + 0.5 - kEps);
}

// The player's text speed sets the time between letters; "instant" shows the
// sentence whole at once, and the tail still follows.
TEST_F(Panel, TheTextSpeedSetsTheLetterTime) {
    struct Case {
        TextSpeed speed;
        double step;
    };
    // The first letter costs no time, so "abc" is complete after two steps: 0.16 s when slow, 0.05
    // s when fast, and 0 when instant, where the touch alone must fill the label.
    for (Case c : {Case{TextSpeed::SLOW, 0.08}, Case{TextSpeed::FAST, 0.025}, Case{TextSpeed::INSTANT, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.speed));
        Preferences::Current().textSpeed = c.speed;
        Open({Entry({"abc"})});
        // The cases share one fixture and touch the same spot. A touch on the current spot never
        // reprints, so it must stop being current before each case.
        box->ResetNowEvent();
        Touch(spots[0]);
        const double t0 = engine.time();
        if (c.step == 0) {
            EXPECT_EQ(label->text, "abc");
        }
        auto trace = Trace();
        EXPECT_EQ(trace.back().second, "abc");
        EXPECT_NEAR(trace.back().first - t0, 2 * c.step, kFrame + kEps);
        EXPECT_FALSE(box->NowPrinting);
    }
    // The speed is set in Preferences, not in the fixture, so it has to be dropped by hand. The
    // loop uses only EXPECT checks: a failed ASSERT would return from the test before this line.
    Preferences::Forget();
}

// Letters are code points: every step adds one whole character.
TEST_F(Panel, StepsByCodePointNotByte) {
    struct Case {
        const char* name;
        std::string sentence;
        std::vector<std::string> letters;
    };
    // The mixed case strings together characters of one, two, three and four bytes. Stepping by
    // byte would take ten steps instead of four and show labels cut inside a character.
    const std::vector<Case> cases = {
        {"korean", "안녕$하", {"안", "녕", "$", "하"}},
        {"japanese", "こんにちは", {"こ", "ん", "に", "ち", "は"}},
        {"chinese", "你好。", {"你", "好", "。"}},
        {"mixed widths",
         "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open({Entry({c.sentence})});
        box->ResetNowEvent();
        Touch(spots[0]);
        const double t0 = engine.time();
        auto trace = Trace();
        std::vector<std::string> want;
        std::string acc;
        // Each push copies the prefix grown so far, so the Korean case wants four labels, the
        // third of them ending in the line break that stands for the dollar sign.
        for (auto& l : c.letters) want.push_back(acc += (l == "$" ? "\n" : l));
        std::vector<std::string> got;
        for (auto& [t, s] : trace) got.push_back(s);
        EXPECT_EQ(got, want);
        // Four letters give 4 * 0.05 + 0.5 = 0.7 s. Every wait may run over by a frame, so the
        // upper limit grows with the number of letters: here by six frames, to 0.8 s.
        const double expected = static_cast<double>(c.letters.size()) * 0.05 + 0.5;
        EXPECT_GE(engine.time() - t0, expected - kEps);
        EXPECT_LE(engine.time() - t0, expected + (c.letters.size() + 2) * kFrame);
    }
}

// With no letter to wait for, only the half second is left, so printing is still on after 0.45 s
// and over after 0.55 s. The last case has no entry at all for the spot's key, which must act like
// an empty sentence.
TEST_F(Panel, NothingToPrintStillRunsTheTail) {
    struct Case {
        const char* name;
        std::vector<TextValue> texts;
    };
    const std::vector<Case> cases = {
        {"empty sentence", {Entry({""})}},
        {"no sentences in this language", {Entry({}, {"only english"})}},
        {"empty text list", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.texts);
        box->ResetNowEvent();
        Touch(spots[0]);
        EXPECT_TRUE(box->NowPrinting);
        EXPECT_EQ(label->text, "");
        Run(0.45);
        EXPECT_TRUE(box->NowPrinting);
        Run(0.1);
        EXPECT_FALSE(box->NowPrinting);
        EXPECT_EQ(label->text, "");
    }
}

// A press means one of three things: it completes a sentence still printing, moves on from a
// finished one, or ends the text after the last. Completing also skips the tail, so the next press
// can advance at once.
TEST_F(Panel, PressCompletesThenAdvancesThenEndsOnce) {
    Open({Entry({"ab$cd", "xyz"})});
    EXPECT_FALSE(OpenSoundPlaying());
    Touch(spots[0]);
    EXPECT_TRUE(OpenSoundPlaying());
    EXPECT_TRUE(chargeText->activeSelf());
    Run(0.1);
    box->GoToNext();
    EXPECT_EQ(label->text, "ab\ncd") << "the whole sentence at once";
    EXPECT_FALSE(box->NowPrinting);
    // One second outlasts the letters and the tail that were left, so a routine still alive would
    // have overwritten the label by now.
    Run(1);
    EXPECT_EQ(label->text, "ab\ncd") << "the stopped routine writes nothing more";

    box->GoToNext();
    EXPECT_EQ(box->NowSenNum, 1);
    EXPECT_EQ(label->text, "x");
    EXPECT_EQ(obj->nextSentence, 1);
    EXPECT_TRUE(box->NowPrinting);
    UntilDone(engine.time());
    EXPECT_EQ(label->text, "xyz");

    box->GoToNext();
    EXPECT_EQ(obj->endText, 1);
    EXPECT_FALSE(box->NowView);
    EXPECT_EQ(box->NowSenNum, 0);
    EXPECT_FALSE(chargeText->activeSelf());
    box->GoToNext();
    EXPECT_EQ(obj->endText, 1) << "a closed box ignores presses";
    EXPECT_EQ(obj->nextSentence, 1);
}

// In the pause after a sentence's last letter the sentence already stands
// whole: a press there goes on to the next one instead of being swallowed.
TEST_F(Panel, APressInThePauseAfterTheLastLetterGoesOn) {
    Open({Entry({"ab", "xyz"})});
    Touch(spots[0]);
    Run(0.2);  // both letters are out, the pause runs
    ASSERT_TRUE(box->NowPrinting);
    ASSERT_EQ(label->text, "ab");
    box->GoToNext();
    EXPECT_EQ(box->NowSenNum, 1) << "the press was lost on a sentence already whole";
    EXPECT_EQ(label->text, "x");
    Run(0.25);
    ASSERT_TRUE(box->NowPrinting);
    ASSERT_EQ(label->text, "xyz");
    box->GoToNext();
    EXPECT_EQ(obj->endText, 1) << "a press in the last sentence's pause ends the text";
}

// The flag makes the object refuse every request to go on, not just those after the first
// sentence. Printing has to finish before the presses, or the first one would only complete the
// sentence.
TEST_F(Panel, HeldObjectKeepsTheBoxOpen) {
    Open({Entry({"ab"})});
    obj->holdAfterFirst = true;
    Touch(spots[0]);
    UntilDone(engine.time());
    box->GoToNext();
    box->GoToNext();
    EXPECT_EQ(obj->endText, 0);
    EXPECT_TRUE(box->NowView);
    EXPECT_TRUE(chargeText->activeSelf());
    EXPECT_EQ(label->text, "ab");
    // Refused presses still count: the number goes from 0 to 1 to 2, although the entry has only
    // sentence 0. It is therefore no valid index while the object holds the box.
    EXPECT_EQ(box->NowSenNum, 2);
}

// A switch of language shows the sentence on show in the new language at
// once, whole, never half of each: mid-sentence, while the object waits for
// an answer (its sentence number already moved on), and with a note under it.
TEST_F(Panel, LanguageSwitchShowsTheSentenceWholeInTheNewLanguage) {
    struct Case {
        const char* name;
        std::string korean, english;
        double switchAfter;  // seconds after the touch
        std::string final;
    };
    const std::vector<Case> cases = {
        {"mid-sentence", "abcd", "WXYZ", 0.09, "WXYZ"},
        {"to a shorter sentence", "가나다라마바사아", "xy", 0.12, "xy"},
        {"to a language without it: nothing mixed", "가나다라", "", 0.07, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text->ChangeLanguage(static_cast<int>(LanguageType::KOREAN));
        Open({Entry({c.korean}, {c.english})});
        box->ResetNowEvent();
        Touch(spots[0]);
        Run(c.switchAfter);
        text->ChangeLanguage(static_cast<int>(LanguageType::ENGLISH));
        if (!c.english.empty()) {
            EXPECT_EQ(label->text, c.final) << "at once";
            EXPECT_FALSE(box->NowPrinting);
        }
        UntilDone(engine.time());
        EXPECT_EQ(label->text, c.final);
    }

    text->ChangeLanguage(static_cast<int>(LanguageType::KOREAN));
    Open({Entry({"묻는다", "답"}, {"Asks", "Answer"})});
    obj->holdAfterFirst = true;
    box->ResetNowEvent();
    Touch(spots[0]);
    UntilDone(engine.time());
    box->GoToNext();  // refused: the object waits, its sentence number moved on
    ASSERT_EQ(box->NowSenNum, 1);
    box->SetNote("1 / 5");
    text->ChangeLanguage(static_cast<int>(LanguageType::ENGLISH));
    EXPECT_EQ(label->text, "Asks\n1 / 5") << "the waiting sentence and its note, in English";
}

// A press while the letters come shows the sentence whole with its note, and
// nothing types after it.
TEST_F(Panel, APressWhileTypingFinishesTheSentenceAndItsNote) {
    Open({Entry({"abcdefgh"})});
    Touch(spots[0]);
    Run(0.1);
    ASSERT_TRUE(box->NowPrinting);
    box->CompleteSentence();
    box->SetNote("3 / 5");
    EXPECT_EQ(label->text, "abcdefgh\n3 / 5");
    Run(1);
    EXPECT_EQ(label->text, "abcdefgh\n3 / 5") << "no letter typed on after the note";
}

// Closing from outside is not the same as reading to the end: the label keeps what was printed,
// and the object's EndText is not called, neither by the close nor by a later press.
TEST_F(Panel, EndTxtClosesStopsAndHidesEverySpot) {
    Open({Entry({"abcdef"})});
    Touch(spots[0]);
    box->EndTxt();
    const std::string shown = label->text;
    Run(1);
    EXPECT_EQ(label->text, shown) << "printing stopped";
    EXPECT_FALSE(box->NowView);
    EXPECT_FALSE(chargeText->activeSelf());
    for (auto* s : spots) EXPECT_FALSE(s->gameObject()->activeSelf());
    box->GoToNext();
    EXPECT_EQ(obj->endText, 0);
    // Laying the spots out again must not start printing; that takes a touch or a call to
    // ViewChargeText.
    box->SettingTxt();
    EXPECT_FALSE(box->NowPrinting);
}

}  // namespace
}  // namespace typewriter_test
