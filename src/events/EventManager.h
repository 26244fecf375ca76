#pragma once
// The scene's event manager: finds the room's interactable objects when the
// scene starts and restores their saved progress, knows which object the
// player stands at, turns the action button into opening the panel or
// advancing its text, closes the panel on the quit button, and plays the
// objects' sounds.
#include <optional>
#include <vector>

#include "base/GameFramework.h"
#include "movement/RoomTaps.h"
#include "platform/Math.h"
#include "platform/audio/AudioClip.h"
#include "ui/RoomEvents.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine
class EventPanel;
class JoyStick;
class NearEvent;
class PublicMainScript;
class StartEvent;

class EventManager : public GameFramework, public RoomEvents, public RoomTaps {
public:
    static inline engine::Ref<EventManager> Instance;

    engine::AudioClip EnterClip;
    EPISODE NowEp = EPISODE::EPISODE_1;
    engine::Ref<PublicMainScript> MainScript;
    std::vector<engine::Ref<NearEvent>> nearEvents;
    // Assigned by the event UI when it initialises.
    engine::Ref<StartEvent> ViewText;
    // The panel the starter opens (null before the event UI has wired it).
    EventPanel* Panel() const;
    // Taken from the action UI while initialising.
    engine::Ref<JoyStick> Joy_Stick;
    engine::Ref<engine::Camera> _renderCamera;

    // Where a tap on the room lands on `e`: its triggers and its pictures (not
    // its highlight). `everyState`: also what shows only in some of its states
    // (hidden parts, switched-off triggers).
    static std::vector<engine::Rect> TapAreas(const NearEvent& e, bool everyState = false);
    // Its pictures alone: what it draws of itself, without its highlight or the light it casts.
    static std::vector<engine::Rect> Pictures(const NearEvent& e, bool everyState = false);
    // The object a tap at `p` (world units) is meant for, or null: see the definition.
    NearEvent* ObjectUnder(engine::Vector2 p) const;

    void Awake() override;
    // Wires the event UI and the action UI, then collects the room's objects
    // and restores their progress.
    void Initalize();
    // Collects the active interactable objects below the manager, depth first,
    // binds and initialises each, then hands them their saved progress.
    void CollectEvents();
    void EnterGame();
    // The object the player walked into becomes the selected one, and the one
    // selected before loses its highlight: one object is selected at a time.
    // Walking out of the selected object takes the selection away; when the
    // child still stands in another object's trigger, that one is selected
    // again.
    void ViewEventText(NearEvent* _event);
    void ExitEventText(NearEvent* _event);
    NearEvent* NowEvent() const { return NowEvent_.Get(); }
    // The object the action button works on: the one the child stands at,
    // highlighted and marked; null once the child has walked away from it.
    NearEvent* Selected() const;

    void ForButtonSetText() override;
    void SetText();
    void SetText(int _key);
    // A tapped clickable area: SetText(key) with the key holder's key, else SetText().
    void TapArea(std::optional<int> key) override;
    // A tap that hit no clickable area: on the selected object it opens it,
    // elsewhere it is TapRoom's.
    bool TapWorld(engine::Vector2 world) override;
    void ExitEvent() override;
    EPISODE RoomEpisode() const override { return NowEp; }
    bool PanelOpen() const override;
    bool StepBackInPanel() override;
    void EndEvent();
    void PlaySound();
    void PlayEffectSound();
    // A sound of the room that belongs to no object (a puzzle solved away
    // from its panel), on the manager's own source.
    void PlayRoomSound(const engine::AudioClip& clip);
    void CheckPassWord();

    // The current touch spot back to the first one, and the yes/no question:
    // what an object's ResetText and CallYesOrNo ask of the panel.
    void ResetCurrentSpot();
    void AskQuestion();

    // A tap on the room that opened nothing: in a room without path nodes the
    // child walks there across the floor, or, when the tap lands on an object,
    // into its reach, and its picture opens as she arrives. False when the
    // tap is left to the path nodes or a picture is open.
    bool TapRoom(engine::Vector2 p);
    void Update() override;

private:
    void Press(std::optional<int> key);
    // The starter's panel is answering a question: closing waits for it.
    bool AnswerPending() const;
    engine::AudioSource* Audio() const;
    void PlayOwnSound(const engine::AudioClip& clip);
    // Makes the object the selected one: its highlight, the starter, the enter sound.
    void Select(NearEvent* _event);
    // A tapped object she stands at: it becomes the selected one and opens.
    void OpenTapped(NearEvent& e);

    engine::Ref<NearEvent> NowEvent_;
    // The objects whose trigger the child stands in, the latest entered last.
    std::vector<engine::Ref<NearEvent>> standingAt_;
    // The child stands in the object's trigger (selected or not).
    bool StandsAt(const NearEvent& e) const;
    // The object a tapped walk is heading for, to open when she reaches it.
    engine::Ref<NearEvent> tappedWalk_;
};
