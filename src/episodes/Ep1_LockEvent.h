#pragma once
// The number lock of the door. Locked, text 0 prints to its end and the
// advance after its last sentence opens the password pad. The right number
// (leading zeros do not matter) unlocks it: picture 1, text 1, progress 1.
// When sentence 3 of text 1 starts the door upstairs appears (once); every
// later load of the room opens it again at once.
// Scene data: door (Ep1_DoorEvent), checkValue (int, the lock's number);
// passwordUI is taken from the room's password pad at every restore. Pictures
// and texts: 0 locked, 1 unlocked (at least 4 sentences, the door at 3);
// picture 2, the lock taken off the handle, from sentence 2 of text 1 (a room
// without it keeps picture 1).
// Diary: Ep1_Lock.
#include "events/NearEvent.h"

class Ep1_DoorEvent;
namespace engine {
class SpriteRenderer;
}

class Ep1_LockEvent : public NearEvent {
public:
    bool openLock = false;
    bool doorOpen = false;
    engine::Ref<Ep1_DoorEvent> door;
    engine::Ref<engine::GameObject> passwordUI;
    int checkValue = 0;
    int checkMissCount = 0;
    // The shut door drawn in the room: until the door opens, a tap on it means the lock.
    engine::Ref<engine::SpriteRenderer> shutDoor;

    void EnterGame(int _num, int _key) override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    bool StoryDone(int _key) const override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void CheckKey() override;
    void StandsFor(std::vector<engine::Rect>& pictures) const override;
    // Open and off the door, the lock leaves the door to the child there.
    bool GivesWay() const override { return doorOpen; }

    void OpenDoor();
    void OpenPassWord();
};
