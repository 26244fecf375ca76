#pragma once
// The small steps every episode object is made of: storing its progress
// number, recording a diary entry, owning and using items, and working the
// open panel (its picture, its touch spots, the typewriter's sentence index,
// the text box, the standard "no"). Each step quietly does nothing when the
// piece it needs (the main player, the diary, the panel) is not in the room,
// so an object also runs in a small test room.
#include <optional>
#include <string>
#include <string_view>

#include "base/Enums.h"

namespace engine {
class GameObject;
}

class EventPanel;
class ForEventText;
class GamePlayer;
class ItemManager;
class NearEvent;
class PasswordUI;

namespace steps {

GamePlayer* MainPlayer();
ItemManager* Items();

// The object's key: its place in the event manager's list, else its MyKey.
int KeyOf(const NearEvent& e);
// The object's progress number under its key for the given episode.
void StoreProgress(const NearEvent& e, EPISODE ep, int n);
// The number stored for the object now (0 when nothing is stored).
int StoredProgress(const NearEvent& e, EPISODE ep);

// Recording an entry already known does nothing.
void RecordDiary(DiaryType entry);

bool HasItem(ItemType item);
// Gaining an item already owned, or using one not owned, changes nothing.
void GainItem(ItemType item);
void UseItem(ItemType item);

// The panel and its typewriter box are the object's own: `NearEvent::MyPanel`
// and `NearEvent::MyTxtBox`.

void ShowPicture(const NearEvent& e, int k);
// The object as the room draws it: its own sprite becomes picture k of its
// list (room sprites follow the panel's pictures there); nothing without one.
void ShowInRoom(const NearEvent& e, int k);
void EnableSpot(const NearEvent& e, int k);
void DisableSpot(const NearEvent& e, int k);
void EnableAllSpots(const NearEvent& e);
void DisableAllSpots(const NearEvent& e);

// The typewriter's sentence index: the next advance asks for r + 1.
void SetSentence(const NearEvent& e, int r);
int Sentence(const NearEvent& e);
// Hides the text box (`ForEventText::CloseTxtBox`); the panel itself stays open.
void CloseTextBox(const NearEvent& e);
// Starts the text of the object's spot k at once, as a tap on that spot
// would (a right code's lines come without another tap); nothing when the
// panel has no such spot.
void ReadSpot(const NearEvent& e, int k);

// The usual answer "no": the base answer, the object's own end of text (which
// moves a base object on to its next text), then the text box closes. The
// advance that follows finds the box closed and does nothing.
void StandardNo(NearEvent& e);

// The password pad on the given object (or below it), else the room's pad.
PasswordUI* Pad(engine::GameObject* padObject);
// A whole number as typed on the pad, without its leading zeros ("0" for
// zeros only); nothing for an empty or non-numeric entry.
std::optional<std::string> DigitsValue(std::string_view typed);

}  // namespace steps
