#pragma once
// The mark that tells the player which object the action button will open: a
// small chevron that bobs just above the top of the selected object's picture,
// wherever the room places that object, and hides while nothing is selected
// or the interface covers the room.
// It sits on a world object of its own with a SpriteRenderer.
#include "base/GameFramework.h"

class NearEvent;

class SelectionMark : public GameFramework {
public:
    float lift = 0.25f;       // world units between the picture's top and the mark
    float bobHeight = 0.1f;   // world units
    float bobSeconds = 0.9f;  // one bob up and down

    void LateUpdate() override;

    // The selected object of the room (the one whose highlight shows and the
    // action button opens), or null.
    static NearEvent* Selected();
    // A panel, the full-screen text or the number pad is open over the room.
    static bool InterfaceCovers();
    // Every room gets one: the event manager makes it when the room has none.
    static void EnsureInRoom();

private:
    float elapsed_ = 0;
};
