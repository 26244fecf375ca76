/*
 * Holds what examinable objects share: texts per language, the entry being read, the hold that
 * waits for an answer, and the way to the manager, panel and main script. The text box reads
 * through ReturnText, asks CanGoToNextSen before it moves on, and calls EndText at the end, which
 * selects the next entry. The player's entering and leaving is reported to the main script, which
 * Initalize has to set first. Several actions are empty or minimal here, as defaults for objects
 * with behaviour of their own.
 */
#include "events/NearEvent.h"

#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "framework/PublicMainScript.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "text/TextMgr.h"

ENGINE_REGISTER_RECORD(EventPosition, .Field("pos", &EventPosition::pos)
                                          .Field("_key", &EventPosition::_key)
                                          .Field("scale", &EventPosition::scale)
                                          .Field("colliderScale", &EventPosition::colliderScale)
                                          .Field("changeable", &EventPosition::changeable)
                                          .Field("changeNum", &EventPosition::changeNum))
ENGINE_REGISTER(NearEvent, GameFramework,
                .Field("nonText", &NearEvent::nonText)
                    .Field("Name", &NearEvent::Name)
                    .Field("Names", &NearEvent::Names)
                    .Field("isViewSuccess", &NearEvent::isViewSuccess)
                    .Field("MyImage", &NearEvent::MyImage)
                    .Field("MyTexts", &NearEvent::MyTexts)
                    .Field("EffectImg", &NearEvent::EffectImg)
                    .Field("audioClip", &NearEvent::audioClip)
                    .Field("effectSound", &NearEvent::effectSound)
                    .Field("soundOn", &NearEvent::soundOn)
                    .Field("MyType", &NearEvent::MyType)
                    .Field("RelateEvent", &NearEvent::RelateEvent)
                    .Field("multiView", &NearEvent::multiView)
                    .Field("eventPos", &NearEvent::eventPos)
                    .Field("ImgScale", &NearEvent::ImgScale)
                    .Field("isTxtOnly", &NearEvent::isTxtOnly))

LanguageType NearEvent::CurrentLanguage() {
    // Without a TextMgr the language falls back to Korean, so texts can still be looked up.
    return TextMgr::Instance ? TextMgr::Instance->MyType : LanguageType::KOREAN;
}

// The empty list is static so that the returned reference stays valid. An entry with 2 languages,
// asked for language index 2, gives this list and so counts 0 sentences.
const std::vector<std::string>& NearEvent::SentencesOf(const TextValue& entry) {
    static const std::vector<std::string> none;
    auto lan = static_cast<size_t>(CurrentLanguage());
    return lan < entry.languages.size() ? entry.languages[lan].values : none;
}

// The place in the manager's list wins over MyKey, so reordering nearEvents changes the key; MyKey
// serves only when the object is not in the list or has no manager.
int NearEvent::SaveKey() const {
    if (const EventManager* mgr = Upper.Get()) {
        for (size_t i = 0; i < mgr->nearEvents.size(); ++i)
            if (mgr->nearEvents[i].Get() == this) return static_cast<int>(i);
    }
    return MyKey;
}

// The object's own manager goes first; the global one is used only when Upper is unset. Null when
// there is no manager.
EventPanel* NearEvent::MyPanel() const {
    const EventManager* mgr = Upper ? Upper.Get() : EventManager::Instance.Get();
    return mgr ? mgr->Panel() : nullptr;
}

ForEventText* NearEvent::MyTxtBox() const {
    EventPanel* panel = MyPanel();
    return panel ? panel->_Eventtexts.Get() : nullptr;
}

// A language with no slot in Names, or an empty one, falls back to Name, so a partly translated
// object still shows a title.
const std::string& NearEvent::DisplayName() const {
    auto lan = static_cast<size_t>(CurrentLanguage());
    return lan < Names.size() && !Names[lan].empty() ? Names[lan] : Name;
}

void NearEvent::EnterGame(int /*_num*/, int _key) {
    MyKey = _key;
}

void NearEvent::DetectEvent() {
    if (EffectImg) EffectImg->SetActive(true);
}

void NearEvent::UnDetectEvent() {
    if (EffectImg) EffectImg->SetActive(false);
}

void NearEvent::PlayEvent(int /*_eventNum*/) {}

// Unlike ResetText this keeps NowTextNum, so the object resumes at the entry it had reached.
void NearEvent::EscapeText() {
    isTxtStop = false;
    isPanelOpen = false;
}

void NearEvent::NextSentence() {}
void NearEvent::ChangeLeftRight(bool /*isLeft*/) {}

// Stops at the last entry, which then repeats: with 3 texts NowTextNum goes 0, 1, 2, 2. The size
// is cast before subtracting, so an empty list gives -1 instead of wrapping round, and nothing
// moves.
void NearEvent::EndText() {
    if (NowTextNum < static_cast<int>(MyTexts.size()) - 1) ++NowTextNum;
}

void NearEvent::ResetText() {
    isTxtStop = false;
    NowTextNum = 0;
}

const TextValue& NearEvent::EntryAt(int _key) const {
    // A key outside the list is a fault of the scene; an empty entry keeps the game going.
    static const TextValue empty;
    if (_key < 0 || static_cast<size_t>(_key) >= MyTexts.size()) return empty;
    return MyTexts[static_cast<size_t>(_key)];
}

const TextValue& NearEvent::ReturnText(int _key) const {
    return EntryAt(_key);
}

// Reads the entry itself, not through ReturnText(int): objects that override
// that one for their own use must not change what the typewriter prints.
const TextValue& NearEvent::ReturnText() const {
    return EntryAt(NowTextNum);
}

// `_senNum` is the index about to be shown, not the one on show. The count is that of the current
// language, so the end may move when the language changes.
bool NearEvent::CanGoToNextSen(int _senNum) {
    return _senNum < GetSenCount();
}

int NearEvent::GetSenCount() const {
    return GetSenCount(NowTextNum);
}

int NearEvent::GetSenCount(int _key) const {
    return static_cast<int>(SentencesOf(EntryAt(_key)).size());
}

// Needs Upper and its NowEp to be set already. In an episode other than these two it returns early
// and leaves MainScript as it was.
void NearEvent::Initalize() {
    if (!Upper) return;
    if (Upper->NowEp != EPISODE::EPISODE_1 && Upper->NowEp != EPISODE::EPISODE_2) return;
    // Only the main script of the object's own episode is its switchboard.
    PublicMainScript* main = Upper->MainScript.Get();
    MainScript = (main && main->IsMainScriptOf(Upper->NowEp)) ? main : nullptr;
}

void NearEvent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    // With no main script, entering does nothing, and the exit handler likewise skips its whole
    // body.
    if (!MainScript) return;
    MainScript->ViewEventText(this);
}

void NearEvent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Player") || !MainScript) return;
    MainScript->ExitEventText(this);
    // Only an object whose text was being viewed drops its hold and open state; merely walking
    // past leaves both alone.
    if (isViewText) {
        EscapeText();
        isViewText = false;
    }
}

void NearEvent::OpenEvent() {
    if (Upper) Upper->ResetCurrentSpot();
}

// A change spot ends up here through ForEventText::ChangeState; the base ignores the key.
void NearEvent::OpenEvent(int /*_key*/) {}
void NearEvent::PlayGame() {}
void NearEvent::CheckKey() {}
// The hold does not stop a sentence from typing or the next one from coming: GoToNext looks at it
// only once no sentence is left, and then keeps the text open instead of ending it.
void NearEvent::PauseTxt() {
    isTxtStop = true;
}
void NearEvent::UnPauseTxt() {
    isTxtStop = false;
}
void NearEvent::SpotTapped(int /*_key*/) {}

// Called by ForEventText::ViewText before the first sentence is read, so NowTextNum may still be
// changed here.
void NearEvent::StartTxt() {}
void NearEvent::NonTxtAction() {}
// Lowers the hold raised by CallYesOrNo. Code that handles the answer in its place must lower it
// too, or GoToNext keeps returning at the end of the text.
void NearEvent::SelectYes() {
    isTxtStop = false;
}
void NearEvent::SelectNo() {
    isTxtStop = false;
}

void NearEvent::StandsFor(std::vector<engine::Rect>& /*pictures*/) const {}

// The hold goes up before the question is asked, so a press at the last sentence cannot end the
// text while the answer is open.
void NearEvent::CallYesOrNo() {
    isTxtStop = true;
    if (Upper) Upper->AskQuestion();
}
