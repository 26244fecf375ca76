#pragma once
// The main scripts of the two episode scenes. On the scene's first frame they
// wire the persistent player into the room (character, spawn point, camera,
// event manager, joystick, item bar, diary, fade, stored options); during
// play they are the switchboard between the objects and the event manager,
// and they show and hide the event panel's free cursor.
#include <string>
#include <vector>

#include "framework/PublicMainScript.h"

class CursorMove;
class EventManager;
class MoveButton;
class MovePlayer;

class EpisodeMainScript : public PublicMainScript {
public:
    engine::Ref<EventManager> eventManager;
    std::vector<engine::Ref<MoveButton>> MoveButtons;

    void Start() override { Initialize(); }

    void Initialize() override;
    void Release() override {}
    void ViewEventText(NearEvent* _event) override;
    void ExitEventText(NearEvent* _event) override;
    void EnableCursor() override;
    void DisableCursor() override;

protected:
    // Where the character stands when the scene opens.
    virtual engine::Vector2 StartPosition(MovePlayer& /*character*/) { return SpawnPos; }
    // The last start-up step, after the options are applied.
    virtual void AfterStartUp(GamePlayer& /*player*/) {}

private:
    CursorMove* Cursor() const;
    // The scene pieces the start-up could not find, reported in one line.
    void ReportMissing(const std::vector<const char*>& missing) const;
};

class Ep1MainScript : public EpisodeMainScript {
public:
    // Scene 3 is the episode-2 room.
    static constexpr int kEpisode2Scene = 3;
    // Long enough for episode 1 to show before a player who had reached
    // episode 2 is handed over to it.
    static constexpr double kHandOverDelay = 0.1;

    // The persistent start-scene object shows from here on.
    void Start() override;
    void GoNextScene();
    bool IsMainScriptOf(EPISODE _ep) const override { return _ep == EPISODE::EPISODE_1; }

protected:
    engine::Vector2 StartPosition(MovePlayer& character) override;
    void AfterStartUp(GamePlayer& player) override;
};

class Ep2MainScript : public EpisodeMainScript {
public:
    bool IsMainScriptOf(EPISODE _ep) const override { return _ep == EPISODE::EPISODE_2; }
};
