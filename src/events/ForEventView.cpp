#include "events/ForEventView.h"

#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/NearEvent.h"
#include "movement/CursorMove.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "platform/Registry.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/RectTransform.h"
#include "ui/HintLine.h"

namespace {
// The delayed call that lets a spot be touched again.
constexpr const char* kDelayTouchCall = "DelayTouch";
}  // namespace

ENGINE_REGISTER(ForEventView, GameFramework,
                .Field("ChargeText", &ForEventView::ChargeText)
                    .Field("MyText", &ForEventView::MyText)
                    .Field("ChargeKey", &ForEventView::ChargeKey)
                    .Field("MyParticle", &ForEventView::MyParticle)
                    .Field("isChageByNum", &ForEventView::isChageByNum)
                    .Method(kDelayTouchCall, &ForEventView::DelayTouch)
                    .Method("ViewChargeText", &ForEventView::ViewChargeText)
                    .Method("DisableChargText", &ForEventView::DisableChargText)
                    .Method("DisableThis", &ForEventView::DisableThis))

void ForEventView::SetColliderSize(engine::Vector2 size) {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->size = size;
    // The sparkle covers a fifth of the touch area.
    if (MyParticle) MyParticle->SetShapeScale({size.x * 0.2f, size.y * 0.2f, 0});
}

void ForEventView::SetThisKey(const EventPosition& _eventPos) {
    // Laying out makes this an ordinary text spot again. SetPosition turns it into a change spot,
    // so it has to come after this call.
    isChange = false;
    isChageByNum = _eventPos.changeNum;
    gameObject()->SetActive(true);
    // A changeable spot follows the object's entry as it is when the panel
    // lays it out, not when it is touched.
    NearEvent* e = MyText ? MyText->NowChargeEvent() : nullptr;
    // With _key 1 and the object at entry 3, a changeable spot takes 3 and a fixed one 1.
    ChargeKey = (_eventPos.changeable && e) ? e->NowTextNum : _eventPos._key;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = _eventPos.pos;
    SetColliderSize(_eventPos.colliderScale);
    transform().localScale = {_eventPos.scale, _eventPos.scale, _eventPos.scale};
    cantTouch = false;
    ShowExamined(e && MyText && MyText->Examined(*e, ChargeKey));
}

void ForEventView::ShowExamined(bool examined) {
    if (!MyParticle) return;
    // A negative value means the opacity has not been taken yet. Taking it once keeps dimming from
    // compounding: 0.8 becomes 0.28 however often this is called, not 0.28 and then 0.098.
    if (sparkleAlpha_ < 0) sparkleAlpha_ = MyParticle->startColor.a;
    MyParticle->startColor.a = examined ? sparkleAlpha_ * 0.35f : sparkleAlpha_;
}

void ForEventView::SetPosition(engine::Vector2 _vec, float Scale) {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = _vec;
    SetColliderSize({Scale, Scale});
    isChange = true;
}

void ForEventView::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject() || !other->gameObject()->CompareTag("Cursor")) return;
    // The hand where the picture put it prints nothing: the picture opens
    // without a text. When the picture chose no spot of its own for the
    // action button, the one under the hand is it.
    if (auto* hand = other->GetComponent<CursorMove>(); hand && !hand->Steered()) {
        ForEventView* current = MyText ? MyText->nowEvent.Get() : nullptr;
        if (MyText && (!current || !current->gameObject()->activeInHierarchy()) && !MyText->NowView &&
            !QuestionWaits())
            MyText->SetNowEvent(this);
        return;
    }
    Touch();
}

// While a yes/no question waits, the spots keep still: another text would
// take the question's place and the answer would land on the wrong one.
bool ForEventView::QuestionWaits() const {
    EventPanel* panel = MyText ? MyText->Upper.Get() : nullptr;
    return panel && panel->ButtonOn;
}

void ForEventView::Tapped() {
    if (QuestionWaits()) {
        HintLine::Tell(HintLine::Why::ANSWER_FIRST);
        return;
    }
    const bool changeSpot = isChange;  // a change spot lays the picture's spots out anew as it is touched
    if (MyText && MyText->nowEvent == this) {
        // The current spot is the one the action button works on: a finger on
        // it moves its text on as the button does on an open panel (straight
        // to the panel: the button's way round the event manager and the
        // starter ends there too), or, with its text closed (the first spot of
        // a picture just opened, a text read to its end), shows it again.
        if (MyText->NowView) {
            if (EventPanel* panel = MyText->Upper.Get()) panel->GoNext();
        } else {
            // The re-touch guard is for the cursor resting on the spot, not for a finger.
            ViewChargeText();
        }
    } else {
        Touch();
    }
    // The object hears that a finger chose this spot (the cursor passing over it does not tell).
    if (!changeSpot && MyText && MyText->nowEvent == this) {
        if (NearEvent* e = MyText->NowChargeEvent()) e->SpotTapped(isChageByNum ? ChargeKey : e->NowTextNum);
    }
}

void ForEventView::Touch() {
    if (cantTouch || !MyText || QuestionWaits()) return;
    if (MyText->nowEvent == this) {
        // Touching the current spot again never reprints it; the action button does.
        cantTouch = true;
        Invoke(kDelayTouchCall, kRetouchSeconds);
        return;
    }
    MyText->SetNowEvent(this);
    ViewChargeText();
}

void ForEventView::DelayTouch() {
    cantTouch = false;
}

void ForEventView::ViewChargeText() {
    if (!MyText) return;
    // The text box is not opened for a change spot. The key goes to the object's OpenEvent(int),
    // which does nothing in the base class.
    if (isChange) {
        MyText->ChangeState(ChargeKey);
        return;
    }
    if (ChargeText) ChargeText->SetActive(true);
    if (isChageByNum)
        MyText->ViewText(ChargeKey);
    else
        MyText->ViewText();
}

void ForEventView::DisableChargText() {
    if (!ChargeText || !ChargeText->activeSelf()) return;
    if (MyText) MyText->ClosedTxt();
    ChargeText->SetActive(false);
}

void ForEventView::DisableThis() {
    gameObject()->SetActive(false);
}
