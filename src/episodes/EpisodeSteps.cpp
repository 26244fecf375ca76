/*
 * Carries out small actions for event objects by passing them on to the player, items, diary,
 * panel or text box. Nothing is cached: each call looks its target up again and tests it for null.
 * Player and item steps start from MainPlayer, while panel and text steps use the object's own
 * MyPanel and MyTxtBox.
 */
#include "episodes/EpisodeSteps.h"

#include "data/GamePlayer.h"
#include "data/ItemManager.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "events/PasswordUI.h"
#include "framework/CFramework.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/DiaryUI.h"

namespace steps {

GamePlayer* MainPlayer() {
    return GameFramework::g_kFramework().GetMainPlayer();
}

ItemManager* Items() {
    GamePlayer* player = MainPlayer();
    return player ? player->ItemMgr.Get() : nullptr;
}

int KeyOf(const NearEvent& e) {
    return e.SaveKey();
}

void StoreProgress(const NearEvent& e, EPISODE ep, int n) {
    if (GamePlayer* player = MainPlayer()) player->SaveEvent(KeyOf(e), ep, n);
}

// No player, no record and a stored 0 all give 0, so callers cannot tell them apart.
int StoredProgress(const NearEvent& e, EPISODE ep) {
    GamePlayer* player = MainPlayer();
    const E_Data* record = player ? player->FindEvent(ep, KeyOf(e)) : nullptr;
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

void ShowPicture(const NearEvent& e, int k) {
    if (EventPanel* panel = e.MyPanel()) panel->ChangeImg(k);
}

// An index out of range or an empty picture leaves the room's current sprite in place.
void ShowInRoom(const NearEvent& e, int k) {
    if (k < 0 || static_cast<size_t>(k) >= e.MyImage.size() || !e.MyImage[static_cast<size_t>(k)]) return;
    if (auto* room = e.gameObject()->GetComponent<engine::SpriteRenderer>())
        room->sprite = e.MyImage[static_cast<size_t>(k)];
}

void EnableSpot(const NearEvent& e, int k) {
    if (EventPanel* panel = e.MyPanel()) panel->EnableCollider(k);
}

void ReadSpot(const NearEvent& e, int k) {
    ForEventText* box = e.MyTxtBox();
    if (!box || k < 0 || static_cast<size_t>(k) >= box->viewEvent.size()) return;
    ForEventView* spot = box->viewEvent[static_cast<size_t>(k)].Get();
    if (!spot) return;
    // The box is given its current spot before that spot starts its text.
    box->SetNowEvent(spot);
    spot->ViewChargeText();
}

void DisableSpot(const NearEvent& e, int k) {
    if (EventPanel* panel = e.MyPanel()) panel->DisableCollider(k);
}

void EnableAllSpots(const NearEvent& e) {
    if (EventPanel* panel = e.MyPanel()) panel->EnableCollider();
}

void DisableAllSpots(const NearEvent& e) {
    if (EventPanel* panel = e.MyPanel()) panel->DisableCollider();
}

void SetSentence(const NearEvent& e, int r) {
    if (ForEventText* box = e.MyTxtBox()) box->SetSenNum(r);
}

// Without a text box this gives 0, the same as a box standing at index 0.
int Sentence(const NearEvent& e) {
    ForEventText* box = e.MyTxtBox();
    return box ? box->NowSenNum : 0;
}

void CloseTextBox(const NearEvent& e) {
    if (ForEventText* box = e.MyTxtBox()) box->CloseTxtBox();
}

void StandardNo(NearEvent& e) {
    // The qualified name bypasses virtual dispatch. Overrides of SelectNo call StandardNo, so a
    // plain e.SelectNo() would come back here without end. EndText stays virtual, so the object's
    // own ending runs.
    e.NearEvent::SelectNo();
    e.EndText();
    CloseTextBox(e);
}

// A pad object with no PasswordUI falls through to the shared instance, which can be null too.
PasswordUI* Pad(engine::GameObject* padObject) {
    if (padObject)
        if (auto* pad = padObject->GetComponentInChildren<PasswordUI>(true)) return pad;
    return PasswordUI::Instance.Get();
}

// Works on text throughout, so a long entry cannot overflow a number: "007" gives "7", "000" gives
// "0", and "12a" or "-5" gives nothing.
std::optional<std::string> DigitsValue(std::string_view typed) {
    if (typed.empty()) return std::nullopt;
    for (char c : typed)
        if (c < '0' || c > '9') return std::nullopt;
    size_t first = typed.find_first_not_of('0');
    // With zeros only there is no first digit to cut at, and substr would throw on npos.
    if (first == std::string_view::npos) return std::string("0");
    return std::string(typed.substr(first));
}

}  // namespace steps
