#include "episodes/EpisodeSteps.h"

#include "data/GamePlayer.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "events/StartEvent.h"
#include "framework/CFramework.h"
#include "ui/DiaryUI.h"
#include "ui/ItemManager.h"

namespace steps {

GamePlayer* MainPlayer() {
    return GameFramework::g_kFramework().GetMainPlayer();
}

ItemManager* Items() {
    GamePlayer* player = MainPlayer();
    return player ? player->ItemMgr.Get() : nullptr;
}

void StoreProgress(const NearEvent& e, EPISODE ep, int n) {
    if (GamePlayer* player = MainPlayer()) player->SaveEvent(e.MyKey, ep, n);
}

int StoredProgress(const NearEvent& e, EPISODE ep) {
    GamePlayer* player = MainPlayer();
    const E_Data* record = player ? player->FindEvent(ep, e.MyKey) : nullptr;
    return record ? static_cast<int>(record->openNum) : 0;
}

void RecordDiary(DiaryType entry) {
    if (DiaryUI* diary = DiaryUI::Instance.Get()) diary->KnowObject(entry);
}

bool HasItem(ItemType item) {
    ItemManager* items = Items();
    return items && items->Owns(item);
}

void GainItem(ItemType item) {
    if (ItemManager* items = Items()) items->GainItem(item);
}

void UseItem(ItemType item) {
    if (ItemManager* items = Items()) items->UseItem(ToInt(item));
}

EventPanel* Panel(const NearEvent& e) {
    EventManager* mgr = e.Upper ? e.Upper.Get() : EventManager::Instance.Get();
    if (!mgr || !mgr->ViewText) return nullptr;
    return mgr->ViewText->Inner.Get();
}

ForEventText* TextBox(const NearEvent& e) {
    EventPanel* panel = Panel(e);
    return panel ? panel->_Eventtexts.Get() : nullptr;
}

void ShowPicture(const NearEvent& e, int k) {
    if (EventPanel* panel = Panel(e)) panel->ChangeImg(k);
}

void EnableSpot(const NearEvent& e, int k) {
    if (EventPanel* panel = Panel(e)) panel->EnableCollider(k);
}

void DisableSpot(const NearEvent& e, int k) {
    if (EventPanel* panel = Panel(e)) panel->DisableCollider(k);
}

void EnableAllSpots(const NearEvent& e) {
    if (EventPanel* panel = Panel(e)) panel->EnableCollider();
}

void DisableAllSpots(const NearEvent& e) {
    if (EventPanel* panel = Panel(e)) panel->DisableCollider();
}

void SetSentence(const NearEvent& e, int r) {
    if (ForEventText* box = TextBox(e)) box->NowSenNum = r;
}

int Sentence(const NearEvent& e) {
    ForEventText* box = TextBox(e);
    return box ? box->NowSenNum : 0;
}

void CloseTextBox(const NearEvent& e) {
    ForEventText* box = TextBox(e);
    if (!box || box->viewEvent.empty() || !box->viewEvent[0]) return;
    box->viewEvent[0]->DisableChargText();
}

void StandardNo(NearEvent& e) {
    e.NearEvent::SelectNo();
    e.EndText();
    CloseTextBox(e);
}

}  // namespace steps
