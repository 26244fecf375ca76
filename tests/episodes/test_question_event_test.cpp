/*
 * Drives a chest that asks a question in the middle of its text, calling its methods directly with
 * no panel or pad around it. A reading begins with EnterGame and StartTxt, then CanGoToNextSen is
 * asked before each sentence and refuses at the question until SelectYes or SelectNo is called.
 * The answer is stored with the player and decides both the sentence that follows and, on a later
 * visit, which text is used. Each Chest builds its own environment, so cases do not share an
 * answer.
 */
#include <gtest/gtest.h>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "episodes/TestQuestionEvent.h"
#include "events/ForEventText.h"
#include "framework/CFramework.h"

namespace {

using GF = GameFramework;

// The test room's chest on its own: a text whose sentence 1 asks, 2 answers
// yes and 3 answers no, a second text for later visits, and the text box.
struct Chest {
    // Owns the objects that the pointers below refer to; they are valid only as long as this Chest
    // lives.
    GameTestEnv env;
    TestQuestionEvent* chest = nullptr;
    ForEventText* box = nullptr;
    GamePlayer* player = nullptr;

    Chest() {
        // Four sentences, counted from 0: the question is "open?" at 1, with "opened" at 2 for yes
        // and "left" at 3 for no. QuestionSen is 2 below, the step that is refused, so the
        // question stays on show while the text waits.
        nlohmann::json first = {{"languages", {{{"values", {"chest", "open?", "opened", "left"}}}}}};
        nlohmann::json later = {{"languages", {{{"values", {"as you left it"}}}}}};
        env.Build(
            {PlayerObject(3, 1),
             {{"name", "Box"}, {"components", {{{"type", "ForEventText"}}}}},
             {{"name", "Chest"},
              {"components",
               {{{"type", "TestQuestionEvent"},
                 {"fields", {{"QuestionSen", 2}, {"MyTextBox", "Box"}, {"MyTexts", {first, later}}}}}}}}});
        // The framework is initialised once the objects exist, and the player is asked for only
        // after that and a first frame.
        GF::g_kFramework().Initialize();
        env.Frames(1);
        chest = env.engine->Find("Chest")->GetComponent<TestQuestionEvent>();
        box = env.engine->Find("Box")->GetComponent<ForEventText>();
        player = GF::g_kFramework().GetMainPlayer();
    }
    // Reads event 2 of episode 1, the same number the tests give to EnterGame. The result is used
    // without a null check, so the player's data must contain that event.
    int Stored() { return player->FindEvent(EPISODE::EPISODE_1, 2)->openNum; }
};

TEST(TestQuestionEvent, AsksAtItsSentenceAndStoresTheAnswer) {
    struct Case {
        bool yes;
        int stored;
        int nextSentence;  // the one the advance after the answer prints
        int lastSentence;
    };
    for (Case c :
         {Case{true, TestQuestionEvent::kOpened, 2, 2}, Case{false, TestQuestionEvent::kLeftShut, 3, 3}}) {
        SCOPED_TRACE(c.yes ? "yes" : "no");
        Chest t;
        ASSERT_NE(t.player, nullptr);
        t.chest->EnterGame(0, 2);
        t.chest->StartTxt();
        EXPECT_TRUE(t.chest->CanGoToNextSen(1));
        // The refusal has a side effect: it sets isTxtStop, which stays until an answer is given.
        // Nothing is stored by asking.
        EXPECT_FALSE(t.chest->CanGoToNextSen(2));
        EXPECT_TRUE(t.chest->isTxtStop) << "the question holds the text";
        EXPECT_EQ(t.Stored(), 0);

        t.box->SetSenNum(2);  // where the typewriter stops when the object holds it
        if (c.yes)
            t.chest->SelectYes();
        else
            t.chest->SelectNo();
        EXPECT_FALSE(t.chest->isTxtStop);
        EXPECT_EQ(t.Stored(), c.stored);
        // The panel advances once after the answer: sentence index + 1 is asked.
        int next = t.box->NowSenNum + 1;
        // The box stood at 2. Yes must therefore take it back to 1, so that the advance prints
        // sentence 2, while no leaves it at 2 and the advance skips to sentence 3.
        EXPECT_EQ(next, c.nextSentence);
        EXPECT_TRUE(t.chest->CanGoToNextSen(next));
        // After yes, step 3 is refused although a sentence exists there, as it belongs to the
        // other answer. After no, step 4 lies past the end of the text.
        EXPECT_EQ(t.chest->CanGoToNextSen(c.lastSentence + 1), false) << "the reading ends after the answer";
    }
}

TEST(TestQuestionEvent, EveryReadingAsksAgainAndASavedAnswerOpensTheLaterText) {
    Chest t;
    t.chest->EnterGame(0, 2);
    t.chest->StartTxt();
    EXPECT_FALSE(t.chest->CanGoToNextSen(2));
    t.chest->SelectYes();
    // Starting the text again forgets the answer for the reading, so the same step is refused once
    // more.
    t.chest->StartTxt();
    EXPECT_FALSE(t.chest->CanGoToNextSen(2)) << "a second reading asks again";

    // A new environment stands for a later visit: only the stored value is handed over, and it
    // alone selects the second text.
    Chest back;
    back.chest->EnterGame(TestQuestionEvent::kOpened, 2);
    EXPECT_EQ(back.chest->NowTextNum, 1);
    back.chest->StartTxt();
    EXPECT_FALSE(back.chest->CanGoToNextSen(1)) << "the later text has one sentence and no question";
}

}  // namespace
