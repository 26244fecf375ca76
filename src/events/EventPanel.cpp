/*
 * Fills the event panel from one interactable object and passes the player's input back to that
 * object. SetData binds the object, after which GoNext and ChangeImg step through its sentences
 * and pictures, with NowNum_ as the index of the picture on show. A question sets ButtonOn, which
 * holds the text until a delayed answer has run; nowChanging covers that delay, and EventManager
 * refuses to close the panel meanwhile. ResetPanel puts buttons, flags and backdrop back, and has
 * to run between two objects because SetData does not hide what the last one switched on.
 */
#include "events/EventPanel.h"

#include <string>

#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "events/SpotTap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"
#include "ui/DiaryUI.h"
#include "ui/HintLine.h"
#include "ui/ItemUI.h"
#include "ui/MenuControls.h"

// Buttons bind one operation per name: the browse buttons pass true (left)
// or false (right) to "ChangeImg"; the keyed forms objects use get their own names.
ENGINE_REGISTER(
    EventPanel, engine::Component,
    .Field("nowChanging", &EventPanel::nowChanging)
        .Field("QuestionPanel", &EventPanel::QuestionPanel)
        .Field("ButtonOn", &EventPanel::ButtonOn)
        .Field("LeftButton", &EventPanel::LeftButton)
        .Field("RightButton", &EventPanel::RightButton)
        .Field("MyBackImage", &EventPanel::MyBackImage)
        .Field("BackGround", &EventPanel::BackGround)
        .Field("eventName", &EventPanel::eventName)
        .Field("_Eventtexts", &EventPanel::_Eventtexts)
        .Field("NowChargeEvent", &EventPanel::NowChargeEvent)
        .Field("Item_ui", &EventPanel::Item_ui)
        .Field("Diary_ui", &EventPanel::Diary_ui)
        .Field("Up_ui", &EventPanel::Up_ui)
        .Field("_blackColor", &EventPanel::_blackColor)
        .Field("YesImg", &EventPanel::YesImg)
        .Field("NoImg", &EventPanel::NoImg)
        .Field("LightEvent", &EventPanel::LightEvent)
        .Method("EndData", &EventPanel::EndData)
        .Method("EndEvent", &EventPanel::EndEvent)
        .Method("ResetColor", &EventPanel::ResetColor)
        .Method("GoNext", &EventPanel::GoNext)
        .Method("ChangeImg", static_cast<void (EventPanel::*)(bool)>(&EventPanel::ChangeImg))
        .Method("ChangeImgTo", static_cast<void (EventPanel::*)(int)>(&EventPanel::ChangeImg))
        .Method("EnableCollider", static_cast<void (EventPanel::*)()>(&EventPanel::EnableCollider))
        .Method("DisableCollider", static_cast<void (EventPanel::*)()>(&EventPanel::DisableCollider))
        .Method("EnableColliderAt", static_cast<void (EventPanel::*)(int)>(&EventPanel::EnableCollider))
        .Method("DisableColliderAt", static_cast<void (EventPanel::*)(int)>(&EventPanel::DisableCollider))
        .Method("QuestionOn", &EventPanel::QuestionOn)
        .Method("YesButton", &EventPanel::YesButton)
        .Method("NoButton", &EventPanel::NoButton)
        .Method("StartLightEvent", &EventPanel::StartLightEvent)
        .Method("EndLightEvent", &EventPanel::EndLightEvent))
ENGINE_REGISTER(EventImage, engine::Component)

namespace {
void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
// Asks for the object's own switch, so a hidden parent does not count here; an unset reference
// counts as off.
bool IsActive(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeSelf();
}
}  // namespace

// Leaves NowNum_ alone: callers set the index themselves, before or after. The check also covers
// an object without pictures, where even index 0 is refused.
void EventPanel::ShowImage(int index) {
    NearEvent* e = NowChargeEvent.Get();
    if (!e || !MyBackImage) return;
    if (index < 0 || static_cast<size_t>(index) >= e->MyImage.size()) {
        // A picture the object does not have is a fault of the scene: say
        // which, and keep the picture on show.
        engine::Log::Error("event panel: " + e->gameObject()->Path() + " has no picture " +
                           std::to_string(index) + " (it has " + std::to_string(e->MyImage.size()) + ")");
        return;
    }
    MyBackImage->sprite = e->MyImage[static_cast<size_t>(index)];
}

void EventPanel::OnEnable() {
    // Taps on the picture reach the spots through the backdrop beneath it.
    if (BackGround && !BackGround->GetComponent<SpotTap>())
        BackGround->gameObject()->AddComponent<SpotTap>()->panel = this;
    // The listener is registered under this panel's address, the same key OnDisable uses to take
    // it off again.
    TextMgr::AddChangeLan(this, [this](LanguageType) { ShowName(); });
}

void EventPanel::OnDisable() {
    TextMgr::RemoveChangeLan(this);
}

void EventPanel::OnDestroy() {
    TextMgr::RemoveAllChangeLan(this);
}

// Passing null only unbinds the last object and resets the picture index; picture, name and text
// stay as they were.
void EventPanel::SetData(NearEvent* _event) {
    NowChargeEvent = _event;
    NowNum_ = 0;
    if (!_event) return;
    if (!_event->MyImage.empty())
        ShowImage(0);
    else if (MyBackImage)
        MyBackImage->sprite = {};  // never the last object's picture
    if (MyBackImage) {
        // Only width and height follow the object's ImgScale; the depth scale keeps its value.
        auto& scale = MyBackImage->transform().localScale;
        scale = {_event->ImgScale, _event->ImgScale, scale.z};
    }
    if (ForEventText* box = _Eventtexts.Get()) {
        box->MyValue = _event->MyTexts;
        box->Upper = this;
        box->SettingTxt();
    }
    if (eventName) eventName->text = _event->DisplayName();
    // Browsing starts at picture 0, so only the right button can lead anywhere; ChangeImg brings
    // in the left one after the first step.
    if (_event->multiView && _event->MyImage.size() >= 2) SetActive(RightButton, true);
    // A text-only object gets a fully transparent backdrop. The alpha stays 0 until ResetColor
    // restores _blackColor.
    if (_event->isTxtOnly && BackGround) BackGround->color.a = 0;
}

void EventPanel::ShowName() {
    if (eventName && NowChargeEvent) eventName->text = NowChargeEvent->DisplayName();
}

// NowChargeEvent stays bound, so the object can still be reached after the reset.
void EventPanel::ResetPanel() {
    NowNum_ = 0;
    if (_Eventtexts) _Eventtexts->EndTxt();
    SetActive(LeftButton, false);
    SetActive(RightButton, false);
    nowChanging = false;
    ButtonOn = false;
    SetActive(QuestionPanel, false);
    ResetColor();
}

// Unlike EndEvent, this also tells the object that its text is over. The stop flag is cleared
// before EndText, so the object's own handler has the last word on it.
void EventPanel::EndData() {
    if (NearEvent* e = NowChargeEvent.Get()) {
        e->isTxtStop = false;
        e->EndText();
    }
    ResetPanel();
}

void EventPanel::EndEvent() {
    ResetPanel();
}

void EventPanel::ResetColor() {
    if (BackGround) BackGround->color = _blackColor;
}

// A press goes either to the object or to the text, never both: while isTxtStop is set the
// object's PlayGame gets it and the sentence stays. Otherwise ButtonOn blocks the step as long as
// a question is unanswered.
void EventPanel::GoNext() {
    NearEvent* e = NowChargeEvent.Get();
    if (!e) return;
    if (e->isTxtStop) {
        // While a question waits, only yes or no moves the text on: the press says so.
        if (IsActive(QuestionPanel)) HintLine::Tell(HintLine::Why::ANSWER_FIRST);
        e->PlayGame();
        return;
    }
    if (!ButtonOn && !e->MyTexts.empty() && _Eventtexts) _Eventtexts->GoToNext();
}

// Lets Y or N answer a question that is one step away: the key first advances the text and, if
// that step raises the question, answers it at once. With a question already showing, this does
// nothing.
void EventPanel::Update() {
    if (ButtonOn || nowChanging || IsActive(QuestionPanel)) return;
    const engine::InputState& in = engine().input();
    const bool yes = in.GetKeyDown(engine::Key::Y), no = in.GetKeyDown(engine::Key::N);
    // Equal means neither key or both in the same frame, which gives no clear answer. Past this
    // point exactly one is down, so the no flag alone carries the choice.
    if (yes == no) return;
    NearEvent* e = NowChargeEvent.Get();
    ForEventText* box = _Eventtexts.Get();
    if (!e || e->isTxtStop || !box || !box->NowView || box->NowPrinting) return;
    GoNext();
    // If the step raised no question, the key has simply moved the text on by one sentence.
    if (IsActive(QuestionPanel)) StartAnswer(no);
}

// NowNum_ stays between 0 and the last index, and a button disappears at its end of the range.
// With three pictures, last is 2: the first step right goes to 1 and shows the left button, the
// second goes to 2 and hides the right one. The object hears of a step only after the new picture
// is set.
void EventPanel::ChangeImg(bool isLeft) {
    NearEvent* e = NowChargeEvent.Get();
    if (!e) return;
    // Without pictures this is -1, so a step right stops at once, since 0 >= -1.
    const int last = static_cast<int>(e->MyImage.size()) - 1;
    if (isLeft) {
        if (NowNum_ <= 0) return;
        --NowNum_;
        ShowImage(NowNum_);
        e->ChangeLeftRight(true);
        if (NowNum_ <= 0) SetActive(LeftButton, false);
        if (!IsActive(RightButton)) SetActive(RightButton, true);
    } else {
        if (NowNum_ >= last) return;
        ++NowNum_;
        ShowImage(NowNum_);
        e->ChangeLeftRight(false);
        if (NowNum_ >= last) SetActive(RightButton, false);
        if (!IsActive(LeftButton)) SetActive(LeftButton, true);
    }
}

// Jumps straight to a picture; the object is not told and the browse buttons keep their state.
// Later browsing counts on from this index.
void EventPanel::ChangeImg(int _key) {
    NowNum_ = _key;
    ShowImage(_key);
}

// A key out of range and an empty slot are treated alike: logged, with no spot changed.
void EventPanel::SetSpotActive(int _key, bool active) {
    ForEventText* box = _Eventtexts.Get();
    if (!box) return;
    if (_key < 0 || static_cast<size_t>(_key) >= box->viewEvent.size() ||
        !box->viewEvent[static_cast<size_t>(_key)]) {
        engine::Log::Error("event panel: no touch spot " + std::to_string(_key) + " in " +
                           box->gameObject()->Path());
        return;
    }
    box->viewEvent[static_cast<size_t>(_key)]->gameObject()->SetActive(active);
}

void EventPanel::EnableCollider(int _key) {
    SetSpotActive(_key, true);
}
void EventPanel::DisableCollider(int _key) {
    SetSpotActive(_key, false);
}

// Switches the spots' whole game objects rather than just their colliders. Empty slots are skipped
// without a log entry, unlike in the keyed form.
void EventPanel::EnableCollider() {
    if (!_Eventtexts) return;
    for (auto& spot : _Eventtexts->viewEvent)
        if (spot) spot->gameObject()->SetActive(true);
}

void EventPanel::DisableCollider() {
    if (!_Eventtexts) return;
    for (auto& spot : _Eventtexts->viewEvent)
        if (spot) spot->gameObject()->SetActive(false);
}

void EventPanel::ChangeValue(int _key, engine::Vector2 Pos, float rectScale) {
    ForEventText* box = _Eventtexts.Get();
    if (!box || _key < 0 || static_cast<size_t>(_key) >= box->viewEvent.size() ||
        !box->viewEvent[static_cast<size_t>(_key)]) {
        engine::Log::Error("event panel: no touch spot " + std::to_string(_key) + " to move");
        return;
    }
    box->viewEvent[static_cast<size_t>(_key)]->SetPosition(Pos, rectScale);
}

// ButtonOn goes up together with the question and keeps GoNext from stepping past it;
// DelayQuestion takes both down.
void EventPanel::QuestionOn() {
    if (YesImg) YesImg->color = engine::Color::White();
    if (NoImg) NoImg->color = engine::Color::White();
    SetActive(QuestionPanel, true);
    ButtonOn = true;
}

// The flag goes up before the routine starts, so a second press during the wait is dropped and the
// first answer stands.
void EventPanel::StartAnswer(bool isNo) {
    if (nowChanging) return;
    nowChanging = true;
    StartRoutine(DelayQuestion(isNo), "DelayQuestion");
}

void EventPanel::YesButton() {
    StartAnswer(false);
}
void EventPanel::NoButton() {
    StartAnswer(true);
}

// Carries out the answer after kAnswerSeconds. The flags and the question are cleared before the
// object is called, so whatever its handler sets up, such as another question, is not wiped
// afterwards.
engine::Routine EventPanel::DelayQuestion(bool isNo) {
    co_await engine::WaitForSeconds(kAnswerSeconds);
    nowChanging = false;
    ButtonOn = false;
    SetActive(QuestionPanel, false);
    NearEvent* e = NowChargeEvent.Get();
    if (!e) co_return;
    // The answer runs before the text steps on, so a handler that moves the text box's sentence
    // index decides which sentence is read next.
    if (isNo)
        e->SelectNo();
    else
        e->SelectYes();
    // The object may have gone with its answer (a door that changes scene).
    e = NowChargeEvent.Get();
    if (e && !e->MyTexts.empty() && _Eventtexts) _Eventtexts->GoToNext();
}

// The Animator is optional: without one the light object is just shown, and EndLightEvent just
// hides it.
void EventPanel::StartLightEvent() {
    if (!LightEvent) return;
    LightEvent->SetActive(true);
    if (auto* anim = LightEvent->GetComponent<engine::Animator>()) anim->SetTrigger("Wake");
}

void EventPanel::EndLightEvent() {
    if (!LightEvent) return;
    if (auto* anim = LightEvent->GetComponent<engine::Animator>()) anim->Play("End");
    LightEvent->SetActive(false);
}
