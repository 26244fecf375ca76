#pragma once
// The walking character. Three inputs drive it: a direction vector one step at
// a time (the joystick's knob, the tutorial walk), a held direction button,
// and a queue of path nodes from tap-to-move. It always walks along one of
// the four axes, keeps its footsteps running while walking, turns towards an
// object whose event is open, and keeps track of the node it stands on.
#include <vector>

#include "base/GameFramework.h"
#include "data/PlayerCharacter.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
}  // namespace engine
class JoyStick;
class Node;

class MovePlayer : public PlayerCharacter {
public:
    float MoveSpeed = 1;
    DIRECTION MyDirect = DIRECTION::FORWARD;
    bool isMoving = false;
    bool startStoping = false;
    bool NowViewing = false;
    engine::Ref<engine::GameObject> EventTrans;
    bool isMusicPlay = false;
    engine::Ref<engine::Animator> MyAnim;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<JoyStick> MyStick;
    engine::Ref<Node> BeforeNode;
    engine::Ref<Node> NowNode;
    engine::Ref<Node> goalNode;
    bool isFromEp2 = false;

    void Initalize() override;
    void MoveTest(engine::Vector2 direction);
    void StartMove(DIRECTION Direct);
    void StopMove(bool whileMoving);
    void ViewEvent(engine::GameObject* trans);
    void ExitEvent() { NowViewing = false; }
    void StopBySelectEvent() { startStoping = true; }
    Node* NearestNode() const;
    void StartMoveTouch();
    void MoveTouchTest();
    void Fallen();

    // A walk the player taps on a room without path nodes: along the floor
    // (every free cell the child's feet fit in) to the tapped point, or to the
    // nearest place where her feet stand in `area` (an object's reach).
    // False when there is no way to walk (she is there already, or walled in).
    // The way keeps out of `avoid` (doors that open as she passes) when it can
    // get there without them.
    bool WalkTo(engine::Vector2 point, const std::vector<engine::Rect>& avoid = {});
    bool WalkInto(engine::Rect area, engine::Vector2 aim, const std::vector<engine::Rect>& avoid = {});
    bool walkingFloor() const { return !floorWay_.empty(); }
    void Update() override;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // True while a tap-to-move walk is under way (from StartMoveTouch to the
    // next stop), so that joystick walks are never steered towards a node.
    bool walkingPath() const { return walkingPath_; }

private:
    void Face(DIRECTION d);
    void FaceVector(engine::Vector2 v);
    void SwitchTo(DIRECTION d);
    void SetMovingBool(bool value);
    void StartFootsteps();
    void WalkStep(float limit = -1);
    bool StartFloorWalk(std::vector<engine::Vector2> points);
    void FloorStep();
    engine::Vector2 Slide(engine::Rect box, engine::Vector2 way, float left,
                          const std::vector<engine::Rect>& solids) const;
    void FaceViewedObject();

    bool walkingPath_ = false;
    // The stick's last direction: which way to slide along a solid.
    engine::Vector2 lastInput_{};
    // The tapped walk's turns and end, the next first; frames without progress.
    std::vector<engine::Vector2> floorWay_;
    int stuckFrames_ = 0;
};
