#include "events/EventManager.h"

#include "data/GamePlayer.h"
#include "events/NearEvent.h"
#include "framework/CFramework.h"
#include "framework/PublicMainScript.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(EventManager, GameFramework,
                .Field("EnterClip", &EventManager::EnterClip)
                .Field("NowEp", &EventManager::NowEp)
                .Field("MainScript", &EventManager::MainScript))

void EventManager::CollectEvents() {
    nearEvents.clear();
    for (NearEvent* e : gameObject()->GetComponentsInChildren<NearEvent>()) {
        nearEvents.emplace_back(e);
        e->Upper = this;
        e->Initalize();
    }
}

void EventManager::EnterGame() {
    if (NowEp != EPISODE::EPISODE_1 && NowEp != EPISODE::EPISODE_2) return;
    GamePlayer* player = g_kFramework().GetMainPlayer();
    if (!player) return;
    for (size_t i = 0; i < nearEvents.size(); ++i) {
        E_Data* record = player->FindEvent(NowEp, static_cast<int>(i));
        if (!record || !nearEvents[i]) continue;
        nearEvents[i]->EnterGame(static_cast<int>(record->openNum), static_cast<int>(record->MyKey));
    }
}

void EventManager::ViewEventText(NearEvent* _event) {
    if (_event != NowEvent_.Get()) NowEvent_ = _event;
    if (_event) _event->DetectEvent();
}

void EventManager::ExitEventText(NearEvent* _event) {
    if (!_event || _event != NowEvent_.Get()) return;
    _event->UnDetectEvent();
}

// Filled in with the event panel.
void EventManager::Initalize() { CollectEvents(); }
void EventManager::ForButtonSetText() {}
void EventManager::SetText() {}
void EventManager::SetText(int) {}
void EventManager::ExitEvent() {}
void EventManager::EndEvent() {}
void EventManager::PlaySound() {}
void EventManager::PlayEffectSound() {}
void EventManager::CheckPassWord() {}
