/*
 * Runs the event panel for one selected object at a time. StartViewEvent stores the object and
 * sets isNowReady; after that both ViewEvent overloads go through View, which opens a closed panel
 * or moves the text of an open one on. CloseEvent and EndEvent take the panel down but keep the
 * selection, so the next press can open it again, while ExitEvent also ends the selection. The
 * windows, the character and the cursor are switched along with the panel, so the order of the
 * calls in Open and Close matters.
 */
#include "events/StartEvent.h"

#include "data/GamePlayer.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "framework/CFramework.h"
#include "framework/PublicMainScript.h"
#include "movement/MovePlayer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "ui/DiaryUI.h"
#include "ui/HintLine.h"
#include "ui/ItemUI.h"
#include "ui/MenuControls.h"
#include "ui/NumberPad.h"

ENGINE_REGISTER(StartEvent, GameFramework,
                .Field("isNowReady", &StartEvent::isNowReady)
                    .Field("_eventPanel", &StartEvent::_eventPanel)
                    .Field("Inner", &StartEvent::Inner)
                    .Field("MainScript", &StartEvent::MainScript)
                    .Method("ViewEvent", static_cast<void (StartEvent::*)()>(&StartEvent::ViewEvent))
                    .Method("ViewEventKey", static_cast<void (StartEvent::*)(int)>(&StartEvent::ViewEvent))
                    .Method("CloseEvent", &StartEvent::CloseEvent)
                    .Method("EndEvent", &StartEvent::EndEvent)
                    .Method("ExitEvent", &StartEvent::ExitEvent)
                    .Method("ResetTxt", &StartEvent::ResetTxt)
                    .Method("ChangeChargeText", &StartEvent::ChangeChargeText))

MovePlayer* StartEvent::Mover() {
    // Looked up afresh on each call; null when there is no main player or its InPlayer is not a
    // MovePlayer, so callers test the result.
    GamePlayer* player = g_kFramework().GetMainPlayer();
    return player ? player->InPlayer.As<MovePlayer>().Get() : nullptr;
}

bool StartEvent::PanelOpen() const {
    return _eventPanel && _eventPanel->activeSelf();
}

void StartEvent::StartViewEvent(NearEvent* _event) {
    if (!Inner && _eventPanel) Inner = _eventPanel->GetComponentInChildren<EventPanel>(true);
    // A null object leaves the earlier selection and isNowReady as they were; only the lookup of
    // Inner has been done by then.
    if (!_event) return;
    _event->DetectEvent();
    NowEvent_ = _event;
    gameObject()->SetActive(true);
    isNowReady = true;
}

void StartEvent::ViewEvent() {
    View(nullptr);
}

void StartEvent::ViewEvent(int _key) {
    // Passing the address keeps key 0 distinct from no key at all, which View sees as null.
    View(&_key);
}

// On an open panel a press advances a text on show; without a key it also
// shows the current spot's text again, or says that a spot chooses the text.
void StartEvent::View(const int* key) {
    if (!isNowReady) return;
    if (!PanelOpen()) {
        Open(key);
        return;
    }
    ForEventText* box = Inner ? Inner->_Eventtexts.Get() : nullptr;
    if (box && box->NowView)
        Inner->GoNext();
    else if (key || !box)
        return;
    else if (ForEventView* spot = box->nowEvent.Get())
        spot->ViewChargeText();
    else
        HintLine::Tell(HintLine::Why::TOUCH_A_SPOT);  // no text to show yet: a spot chooses it
}

void StartEvent::Open(const int* key) {
    // All three pieces are checked before anything changes, so a failed opening leaves the panel,
    // the windows and the character alone. The log names the first one missing.
    NearEvent* e = NowEvent_.Get();
    if (!e || !_eventPanel || !Inner) {
        engine::Log::Error("event starter " + gameObject()->Path() + " cannot open a panel: " +
                           (!e             ? "no object is selected"
                            : !_eventPanel ? "it has no _eventPanel"
                                           : "no EventPanel"));
        return;
    }
    Inner->SetData(e);
    if (!key) ToggleWindows();
    if (key)
        e->OpenEvent(*key);
    else
        e->OpenEvent();
    if (MovePlayer* mover = Mover()) mover->ViewEvent(e->gameObject());
    _eventPanel->SetActive(true);
    // Has to follow SetActive, because the cursor is set from whether the panel is open at that
    // moment.
    CursorFollowsPanel();
}

void StartEvent::ToggleWindows() {
    if (!Inner) return;
    if (Inner->Item_ui) Inner->Item_ui->CloseThis();
    if (Inner->Diary_ui) Inner->Diary_ui->CloseActive();
    // The result depends on the state before, so one extra call would leave the bar the other way
    // round.
    if (Inner->Up_ui) Inner->Up_ui->ChangeActive();
}

void StartEvent::CursorFollowsPanel() {
    if (!MainScript) return;
    if (PanelOpen())
        MainScript->EnableCursor();
    else
        MainScript->DisableCursor();
}

namespace {
// The pad belongs to the picture it was opened from: it goes with it.
void PutPadAway() {
    if (NumberPad* pad = NumberPad::Current(); pad && pad->PadShows()) pad->Cancel();
}
}  // namespace

// The check at the top makes a second close do nothing, which also keeps the upper bar from
// flipping twice. tellObject only chooses between EndData and EndEvent on Inner; the other steps
// are the same for both.
void StartEvent::Close(bool tellObject) {
    if (!PanelOpen()) return;
    PutPadAway();
    NearEvent* e = NowEvent_.Get();
    if (e && e->isViewSuccess) e->EscapeText();
    if (MovePlayer* mover = Mover()) mover->ExitEvent();
    if (Inner) {
        if (tellObject)
            Inner->EndData();
        else
            Inner->EndEvent();
    }
    _eventPanel->SetActive(!_eventPanel->activeSelf());
    ToggleWindows();
    CursorFollowsPanel();
}

void StartEvent::CloseEvent() {
    Close(true);
}
void StartEvent::EndEvent() {
    Close(false);
}

// Unlike Close, this runs whether or not the panel is open. NowEvent_ keeps its reference
// afterwards, so it is the cleared isNowReady that stops further presses from opening the panel.
void StartEvent::ExitEvent() {
    PutPadAway();
    if (MovePlayer* mover = Mover()) mover->ExitEvent();
    if (NearEvent* e = NowEvent_.Get()) e->UnDetectEvent();
    if (Inner) Inner->EndData();
    isNowReady = false;
    if (_eventPanel) _eventPanel->SetActive(false);
    gameObject()->SetActive(false);
}

void StartEvent::ResetTxt() {
    ChangeChargeText(0);
}

void StartEvent::ChangeChargeText(int _key) {
    ForEventText* box = Inner ? Inner->_Eventtexts.Get() : nullptr;
    if (!box) return;
    // With three touch spots the keys 0 to 2 pass; -1 or 3 is logged and the current spot stays.
    // An empty list refuses even the 0 that ResetTxt sends.
    if (_key < 0 || static_cast<size_t>(_key) >= box->viewEvent.size()) {
        engine::Log::Error("event starter: the text box has no touch spot " + std::to_string(_key));
        return;
    }
    box->SetNowEvent(box->viewEvent[static_cast<size_t>(_key)].Get());
}
