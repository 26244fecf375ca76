#include "episodes/TestQuestionEvent.h"

#include "data/GamePlayer.h"
#include "data/ItemManager.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "framework/CFramework.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(TestQuestionEvent, NearEvent,
                .Field("QuestionSen", &TestQuestionEvent::QuestionSen)
                    .Field("MyTextBox", &TestQuestionEvent::MyTextBox)
                    .Field("GainOnOpen", &TestQuestionEvent::GainOnOpen))

void TestQuestionEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    // Once answered, the chest opens on its second text, the one for a chest already looked at.
    if (_num != 0 && MyTexts.size() > 1) NowTextNum = 1;
    isOpened = _num == kOpened;
}

void TestQuestionEvent::OpenEvent() {
    NearEvent::OpenEvent();
    if (isOpened) ShowOpened();
}

void TestQuestionEvent::StartTxt() {
    NearEvent::StartTxt();
    // Every reading asks again; the stored answer only says what was chosen last.
    asked = false;
    saidYes = false;
    saidNo = false;
}

bool TestQuestionEvent::CanGoToNextSen(int _senNum) {
    if (NowTextNum != 0) return NearEvent::CanGoToNextSen(_senNum);
    if (_senNum == QuestionSen && !asked) {
        asked = true;
        CallYesOrNo();
        return false;
    }
    // The yes sentence ends the reading before the no sentence is reached.
    if (saidYes && _senNum > QuestionSen) return false;
    return NearEvent::CanGoToNextSen(_senNum);
}

// The typewriter stopped with its sentence index on the question's place; the
// advance that follows an answer prints the sentence after that index.
void TestQuestionEvent::SelectYes() {
    NearEvent::SelectYes();
    saidYes = true;
    isOpened = true;
    StoreProgress(kOpened);
    ShowOpened();
    GainFound();
    if (MyTextBox) MyTextBox->SetSenNum(QuestionSen - 1);
}

void TestQuestionEvent::SelectNo() {
    NearEvent::SelectNo();
    saidNo = true;
    StoreProgress(kLeftShut);
    if (MyTextBox) MyTextBox->SetSenNum(QuestionSen);
}

void TestQuestionEvent::ShowOpened() {
    EventPanel* panel = MyPanel();
    if (panel && MyImage.size() > 1) panel->ChangeImg(1);
}

void TestQuestionEvent::GainFound() {
    if (GainOnOpen < 0 || GainOnOpen >= static_cast<int>(ItemType::MAX)) return;
    GamePlayer* player = g_kFramework().GetMainPlayer();
    if (player && player->ItemMgr) player->ItemMgr->GainItem(static_cast<ItemType>(GainOnOpen));
}

void TestQuestionEvent::StoreProgress(int _num) {
    if (GamePlayer* player = g_kFramework().GetMainPlayer())
        player->SaveEvent(MyKey, EPISODE::EPISODE_1, _num);
}
