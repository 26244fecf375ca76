#pragma once
// The test room's main script: binds the persistent player into the room the
// way the episode scripts do (character from its template, placed at the
// spawn point, followed by the camera), then wires the stick and the taps.
// The room has no objects with events; it is for trying walking and paths.
#include "framework/PublicMainScript.h"
#include "platform/Ref.h"

class JoyStick;
class MoveTouchPanel;

class TestRoomMain : public PublicMainScript {
public:
    engine::Ref<JoyStick> Stick;
    engine::Ref<MoveTouchPanel> TouchPanel;

    void Start() override;
};
