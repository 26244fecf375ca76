#pragma once
// The base of the episode scenes' main scripts: the shared scene fields, the
// operations the objects and the event manager call, and the pause save.
#include "base/GameFramework.h"
#include "platform/Math.h"

class GamePlayer;
class JoyStick;
class NearEvent;

class PublicMainScript : public GameFramework {
public:
    engine::Ref<engine::GameObject> txtButton;
    engine::Ref<GamePlayer> mainPlayer;
    // The object holding the follow-camera rig (scene data).
    engine::Ref<engine::GameObject> VirtualCamera;
    engine::Ref<JoyStick> Joy_Stick;  // registered by the episode scripts, which know the joystick
    EPISODE MyEp = EPISODE::EPISODE_1;
    engine::Ref<engine::GameObject> CursorObj;
    engine::Vector2 SpawnPos{};
    engine::Vector2 MovePos{};

    virtual void Initialize() {}
    virtual void Release() {}
    virtual void ViewEventText(NearEvent* /*_event*/) {}
    virtual void ExitEventText(NearEvent* /*_event*/) {}
    virtual void ExitEnterText() {}
    virtual void ViewJustText() {}
    virtual void EnableCursor() {}
    virtual void DisableCursor() {}
    virtual void QuitGame();
    // True for the main script of that episode's scene; the objects forward
    // their triggers only to the main script of their own episode.
    virtual bool IsMainScriptOf(EPISODE /*_ep*/) const { return false; }

    void OnApplicationPause(bool paused) override;
};
