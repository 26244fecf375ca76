#pragma once
// The event starter: exists while an object is selected, and opens, advances
// and closes the event panel for it. The panel's root object being active is
// what "the panel is open" means.
#include "base/GameFramework.h"

class EventPanel;
class MovePlayer;
class NearEvent;
class PublicMainScript;

class StartEvent : public GameFramework {
public:
    bool isNowReady = false;
    engine::Ref<engine::GameObject> _eventPanel;
    // Assigned by the event UI; looked up below the panel's root when missing.
    engine::Ref<EventPanel> Inner;
    engine::Ref<PublicMainScript> MainScript;

    void StartViewEvent(NearEvent* _event);
    void ViewEvent();
    void ViewEvent(int _key);
    void CloseEvent();
    void EndEvent();
    void ExitEvent();
    void ResetTxt();
    void ChangeChargeText(int _key);

    NearEvent* NowEvent() const { return NowEvent_.Get(); }
    bool PanelOpen() const;

private:
    void View(const int* key);
    // Opening with a key skips the window toggles and hands the key to the object.
    void Open(const int* key);
    void Close(bool tellObject);
    // The item and diary windows close; the upper bar flips.
    void ToggleWindows();
    void CursorFollowsPanel();
    static MovePlayer* Mover();

    engine::Ref<NearEvent> NowEvent_;
};
