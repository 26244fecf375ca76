/*
 * Moves the character along one axis at a time and keeps facing, animation and footsteps in line
 * with it. MoveTest takes one step per call along a given vector, while StartMoveTouch and
 * MoveTouchTest follow the nodes queued in NodeAStar's WayList. StopMove ends either kind of walk
 * and clears the flags they share. Initalize fetches the animator and the audio source, and
 * walking still works without them. Trigger contacts update NowNode and BeforeNode, from which a
 * path's first heading is taken.
 */
#include "movement/MovePlayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/PublicMainScript.h"
#include "movement/Facing.h"
#include "movement/JoyStick.h"
#include "movement/Node.h"
#include "movement/NodeAStar.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Reflect.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

ENGINE_REGISTER(MovePlayer, GameFramework,
                .Field("MoveSpeed", &MovePlayer::MoveSpeed)
                    .Field("MyDirect", &MovePlayer::MyDirect)
                    .Field("isFromEp2", &MovePlayer::isFromEp2)
                    .Method("Initalize", &MovePlayer::Initalize)
                    .Method("ExitEvent", &MovePlayer::ExitEvent)
                    .Method("StopBySelectEvent", &MovePlayer::StopBySelectEvent)
                    .Method("StartMoveTouch", &MovePlayer::StartMoveTouch)
                    .Method("Fallen", &MovePlayer::Fallen))

namespace {
// A node counts as reached within this distance. A single step longer than 0.2 could pass over the
// whole range, so it limits how fast MoveSpeed can sensibly be.
constexpr float kArrivalDistance = 0.1f;
constexpr float kSolidSkin = 1e-3f;

std::string Decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}
constexpr const char* kMovingBool = "isMoving";
}  // namespace

void MovePlayer::Initalize() {
    MyAnim = GetComponentInChildren<engine::Animator>(true);
    _audio = GetComponent<engine::AudioSource>();
}

void MovePlayer::SwitchTo(DIRECTION d) {
    if (auto state = facing::AnimationState(d); state && MyAnim) MyAnim->Play(*state);
}

void MovePlayer::Face(DIRECTION d) {
    // Keeps the state from being played again on every step of a straight walk.
    if (MyDirect == d) return;
    MyDirect = d;
    SwitchTo(d);
}

void MovePlayer::FaceVector(engine::Vector2 v) {
    // A short vector can pass two tests: (0.2, -0.3) calls Face with RIGHT and then FORWARD, and
    // FORWARD stays.
    facing::ForEachFourWay(v, [this](DIRECTION d) { Face(d); });
}

void MovePlayer::SetMovingBool(bool value) {
    if (MyAnim) MyAnim->SetBool(kMovingBool, value);
}

void MovePlayer::StartFootsteps() {
    // MoveTest and StartMoveTouch can both get here during one walk; the flag keeps the sound from
    // starting over until StopMove clears it.
    if (isMusicPlay) return;
    if (_audio) _audio->Play();
    isMusicPlay = true;
}

// One step along the facing, in the object's own axes, scaled by the time
// step of whichever callback is running (the physics step from FixedUpdate).
// The feet (the character's box collider) stop at the room's solid colliders,
// a hair short of touching so that the next step still starts outside them.
void MovePlayer::WalkStep() {
    if (MyDirect == DIRECTION::IDLE) return;
    engine::Vector2 step = facing::StepVector(MyDirect) * (MoveSpeed * engine::Time::deltaTime());
    engine::Vector3 delta = transform().right() * step.x + transform().up() * step.y;
    if (auto* feet = GetComponent<engine::BoxCollider2D>()) {
        float length = delta.xy().Magnitude();
        float t = engine().physics2D().SolidCast(feet->Bounds(), delta.xy(), gameObject());
        // t is the free share of the step. With a step of 0.05 and t of 0.5 the character moves
        // 0.024. The max with zero prevents a step backwards when the gap is smaller than the
        // skin.
        if (t < 1) delta = delta * (length > 0 ? std::max(0.0f, t * length - kSolidSkin) / length : 0.0f);
    }
    transform().Translate(delta);
}

void MovePlayer::MoveTest(engine::Vector2 direction) {
    if (!isMoving) {
        SetMovingBool(true);
        StartFootsteps();
        isMoving = true;
    }
    FaceVector(direction);
    WalkStep();
}

void MovePlayer::StartMove(DIRECTION Direct) {
    SetMovingBool(true);
    isMoving = true;
    // Set directly instead of through Face, so the state is played even when the character already
    // faces this way.
    MyDirect = Direct;
    SwitchTo(Direct);
}

void MovePlayer::FaceViewedObject() {
    if (!EventTrans) return;
    // Normalising makes the 0.5 bounds of the axis tests depend on angle, not distance: an object
    // 4 right and 1 up gives about (0.97, 0.24), which turns the character RIGHT.
    engine::Vector3 to = (EventTrans->transform.position() - transform().position()).Normalized();
    FaceVector({to.x, to.y});
}

void MovePlayer::StopMove(bool /*whileMoving*/) {
    if (_audio) _audio->Stop();
    isMusicPlay = false;
    isMoving = false;
    startStoping = false;
    walkingPath_ = false;
    SetMovingBool(false);
    if (MyAnim) MyAnim->Stop();
    // Comes after MyAnim->Stop, so that a state played by the turn is not stopped along with the
    // walk.
    if (NowViewing) FaceViewedObject();
}

void MovePlayer::ViewEvent(engine::GameObject* trans) {
    EventTrans = trans;
    NowViewing = true;
    if (!isMoving) FaceViewedObject();
    // A tap-to-move walk under way is not cut off here; MoveTouchTest ends it at the next node it
    // reaches, and StopMove then turns the character to the object.
    startStoping = true;
}

Node* MovePlayer::NearestNode() const {
    if (!BeforeNode) return NowNode.Get();
    if (!NowNode) return BeforeNode.Get();
    engine::Vector2 me = transform().position().xy();
    float toBefore = engine::Vector2::Distance(me, BeforeNode->transform().position().xy());
    float toNow = engine::Vector2::Distance(me, NowNode->transform().position().xy());
    // With both nodes known, a tie goes to NowNode. The result is null only when neither has been
    // set.
    return toBefore < toNow ? BeforeNode.Get() : NowNode.Get();
}

void MovePlayer::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Node")) return;
    Node* node = other->GetComponent<Node>();
    if (!node) return;
    // The old node is saved before it is overwritten, so NearestNode can compare the two most
    // recent contacts.
    BeforeNode = NowNode;
    NowNode = node;
}

void MovePlayer::StartMoveTouch() {
    NodeAStar* finder = NodeAStar::Instance.Get();
    if (!finder || finder->WayList.empty()) return;
    goalNode = finder->WayList.front();
    // The goal leaves the queue as soon as it is chosen, so WayList holds just the nodes after it,
    // and an empty queue on arrival means the path is done.
    finder->WayList.pop_front();
    // Plain assignments: the animation follows in step 4 only.
    if (Node* n = NearestNode(); n && goalNode) {
        const Node* g = goalNode.Get();
        if (n->gridX < g->gridX) MyDirect = DIRECTION::RIGHT;
        if (g->gridX < n->gridX) MyDirect = DIRECTION::LEFT;
        // The y tests come last and win when both axes differ: from (2, 2) to (3, 3) the heading
        // ends as BACKWARD.
        if (n->gridY < g->gridY) MyDirect = DIRECTION::BACKWARD;
        if (g->gridY < n->gridY) MyDirect = DIRECTION::FORWARD;
    }
    SetMovingBool(true);
    isMoving = true;
    StartFootsteps();
    SwitchTo(MyDirect);
    walkingPath_ = true;
}

void MovePlayer::MoveTouchTest() {
    if (!isMoving || !walkingPath_ || !goalNode) return;
    NodeAStar* finder = NodeAStar::Instance.Get();
    engine::Vector2 me = transform().position().xy();
    engine::Vector2 goal = goalNode->transform().position().xy();
    bool ended = false;
    if (engine::Vector2::Distance(me, goal) < kArrivalDistance) {
        // This clears isMoving and walkingPath_, so a node taken from the queue just below becomes
        // goalNode but is not walked to.
        if (startStoping) StopMove(false);
        if (finder && !finder->WayList.empty()) {
            goalNode = finder->WayList.front();
            finder->WayList.pop_front();
        } else {
            StopMove(false);
            ended = true;
        }
    } else {
        Face(facing::Steer(goal.x - me.x, goal.y - me.y));
    }
    // Steer never returns IDLE, so this applies only to a call that has just arrived at a node.
    if (MyDirect == DIRECTION::IDLE && NowNode && goalNode)
        facing::ForEachGridStep(NowNode->gridX, NowNode->gridY, goalNode->gridX, goalNode->gridY,
                                [this](DIRECTION d) { Face(d); });
    // The step is taken even in the frame the walk stopped.
    WalkStep();
    if (ended) {
        engine::Vector3 at = transform().position();
        // StopMove leaves goalNode set, which is why its name can still be read here.
        engine::Log::Write("walk ended at " + goalNode->gameObject()->name + " (" + Decimal(at.x) + ", " +
                           Decimal(at.y) + ")");
    }
}

void MovePlayer::Fallen() {
    // The stick is released first because PointUp can lead to StopMove, which stops the animator
    // and would end the state played next.
    if (MyStick) MyStick->PointUp();
    if (MyAnim) MyAnim->Play("Fallen");
}
