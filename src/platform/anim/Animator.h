#pragma once
// Plays the states of an animation controller (platform/anim/AnimatorController.h)
// on its object: sprite frames and property keys are written into the object's
// components through the type registry, so the animator needs nothing but
// their registered type and field names.
//
// When it runs: every enabled animator advances in the engine's Animation
// phase, after Update and the routines and before LateUpdate, so scripts see
// this frame's pose in LateUpdate and may still override it there.
//
// Each advance: first the transitions are checked (in file order, the first
// whose conditions all hold wins; triggers it tests are used up), then the
// clip moves on by deltaTime x speed x the state's speed, events whose time
// is passed are called, and the tracks are written. A non-looping clip that
// reaches its end writes its last values, calls "onEnd" once and holds.
//
// Play(state) enters a state at time 0 and writes its first values at once.
// Playing the state that is already playing keeps it going (resuming it if it
// was stopped); a finished non-looping state starts over; Play(state, true)
// always starts over. Stop() holds the current frame; transitions still run,
// and a transition or Play starts playback again.
//
// Scene fields: "controller" (a controller name), "speed" (1 by default).
// Operations for scene bindings: "Stop", "Play" (a state name), "SetTrigger"
// (a trigger name).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/anim/AnimatorController.h"

namespace engine {

class Animator : public Component {
public:
    float speed = 1;

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Replaces the controller: parameters take its starting values and its default state begins.
    void SetController(std::shared_ptr<const AnimatorController> c);

    // False (with a warning) for a state the controller does not have.
    bool Play(std::string_view state, bool restart = false);
    void Stop();
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    // "" without a controller.
    const std::string& currentState() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }
    // Seconds into the current state (wrapped for loops).
    double stateTime() const { return time_; }
    bool isStopped() const { return stopped_; }
    // A non-looping state that has played to its end.
    bool isFinished() const { return finished_; }

    // Moves the animation on by `dt` seconds; the animation phase calls it each frame.
    void Advance(double dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType();

private:
    const AnimationState* State() const;
    void EnsureStarted();
    void Enter(int state);
    bool EvaluateTransitions();
    void FireEvents(double from, double to, bool includeEnd);
    // False when the call changed the state or took the animator away.
    bool Call(const std::string& method);
    void WriteTracks(bool force);
    void WriteValue(size_t track, const AnimationTrack& t, const nlohmann::json& value);
    Component* Target(const AnimationTrack& t);
    void WarnOnce(const std::string& key, const std::string& text);
    void PlayByName(const std::string& state) { Play(state); }
    void SetTriggerByName(const std::string& name) { SetTrigger(name); }

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;
    double time_ = 0;
    bool stopped_ = false;
    bool finished_ = false;
    std::uint64_t entered_ = 0;  // counts state entries, to notice Play from inside a call
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
    std::vector<std::optional<nlohmann::json>> written_;  // per track of the current state
    std::set<std::string> warned_;
    std::optional<Engine::SystemId> system_;
};

}  // namespace engine
