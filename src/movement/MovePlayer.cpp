#include "movement/MovePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/PublicMainScript.h"
#include "movement/Facing.h"
#include "movement/FloorPath.h"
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
constexpr float kArrivalDistance = 0.1f;
constexpr float kSolidSkin = 1e-3f;
// How far to one side the feet look for the way round a solid's corner, in
// steps of kFeel; a stick leaning at least kAskedLean across the way slides
// along the whole solid.
constexpr float kCornerReach = 0.3f;
constexpr float kFeel = 0.02f;
constexpr float kAskedLean = 0.2f;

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
// a hair short of touching so that the next step still starts outside them,
// and what is left of the step slides them along the solid (Slide).
void MovePlayer::WalkStep(float limit) {
    if (MyDirect == DIRECTION::IDLE) return;
    engine::Vector2 axis = facing::StepVector(MyDirect);
    float length = MoveSpeed * engine::Time::deltaTime();
    if (limit >= 0) length = std::min(length, limit);
    engine::Vector3 way3 = transform().right() * axis.x + transform().up() * axis.y;
    auto* feet = GetComponent<engine::BoxCollider2D>();
    if (!feet || length <= 0) {
        transform().Translate(way3 * length);
        return;
    }
    engine::Vector2 way = way3.xy();
    engine::Rect box = feet->Bounds();
    const float reach = length + kCornerReach + 2 * kFeel;
    const auto solids = engine().physics2D().SolidsIn(
        {box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach}, gameObject());
    float t = engine::Physics2D::SweepAgainst(box, way * length, solids);
    float ahead = t >= 1 ? length : std::max(0.0f, t * length - kSolidSkin);
    engine::Vector2 moved = way * ahead;
    if (t < 1 && length - ahead > kSolidSkin)
        moved = moved +
                Slide({box.x + moved.x, box.y + moved.y, box.width, box.height}, way, length - ahead, solids);
    transform().Translate({moved.x, moved.y, 0});
}

// The feet against a solid: the rest of the step goes sideways, towards the
// side the stick leans to (along the solid as far as it goes), or else round
// the solid's corner when the way past it is only a little to one side (the
// nearer side first). Straight into a flat face they stay where they are.
engine::Vector2 MovePlayer::Slide(engine::Rect box, engine::Vector2 way, float left,
                                  const std::vector<engine::Rect>& solids) const {
    using engine::Physics2D;
    const engine::Vector2 across{-way.y, way.x};
    const float lean = lastInput_.x * across.x + lastInput_.y * across.y;
    auto sideways = [&](engine::Vector2 side, float distance) {
        float t = Physics2D::SweepAgainst(box, side * distance, solids);
        return side * (t >= 1 ? distance : std::max(0.0f, t * distance - kSolidSkin));
    };
    if (std::fabs(lean) >= kAskedLean) return sideways(across * (lean > 0 ? 1.0f : -1.0f), left);
    float nearest = kCornerReach * 2;
    engine::Vector2 side{};
    for (float sign : {1.0f, -1.0f}) {
        const engine::Vector2 s = across * sign;
        for (float off = kFeel; off <= kCornerReach + 1e-4f && off < nearest; off += kFeel) {
            if (Physics2D::SweepAgainst(box, s * off, solids) < 1) break;
            engine::Rect there{box.x + s.x * off, box.y + s.y * off, box.width, box.height};
            if (Physics2D::SweepAgainst(there, way * kFeel, solids) >= 1) {
                nearest = off;
                side = s;
                break;
            }
        }
    }
    if (side.x == 0 && side.y == 0) return {};
    return sideways(side, std::min(left, nearest));
}

void MovePlayer::MoveTest(engine::Vector2 direction) {
    lastInput_ = direction;
    floorWay_.clear();  // the stick takes over from a tapped walk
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
    // Where a walk by the stick, the keys or the tutorial ends (a tapped walk
    // says so itself): a replay's walks can be followed step by step.
    if (isMoving && !walkingPath_ && !walkingFloor()) {
        const engine::Vector3 at = transform().position();
        engine::Log::Write("walk stopped at (" + Decimal(at.x) + ", " + Decimal(at.y) + ")");
    }
    if (_audio) _audio->Stop();
    isMusicPlay = false;
    isMoving = false;
    startStoping = false;
    walkingPath_ = false;
    lastInput_ = {};
    floorWay_.clear();
    SetMovingBool(false);
    if (MyAnim) MyAnim->Stop();
    if (NowViewing) FaceViewedObject();
}

void MovePlayer::ViewEvent(engine::GameObject* trans) {
    // A picture opening ends a tapped walk across the floor at once.
    if (walkingFloor()) StopMove(isMoving);
    EventTrans = trans;
    NowViewing = true;
    if (!isMoving) FaceViewedObject();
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

namespace {
// A way round the areas to keep out of, or straight through them when that is
// the only way there.
floorpath::Way FindAround(const engine::Physics2D& physics, const engine::GameObject* self, engine::Rect feet,
                          engine::Vector2 from, engine::Vector2 aim,
                          const std::function<bool(engine::Rect)>& goal,
                          const std::vector<engine::Rect>& avoid) {
    floorpath::Way way = floorpath::Find(physics, self, feet, from, aim, goal, avoid);
    if (way.reached || avoid.empty()) return way;
    floorpath::Way through = floorpath::Find(physics, self, feet, from, aim, goal);
    return through.reached ? through : way;
}
}  // namespace

bool MovePlayer::WalkTo(engine::Vector2 point, const std::vector<engine::Rect>& avoid) {
    auto* feet = GetComponent<engine::BoxCollider2D>();
    if (!feet) return false;
    const engine::Rect box = feet->Bounds();
    const engine::Vector2 from = transform().position().xy();
    const float half = floorpath::kCell / 2;
    auto way = FindAround(
        engine().physics2D(), gameObject(), box, from, point,
        [&](engine::Rect at) {
            const engine::Vector2 p{at.x - box.x + from.x, at.y - box.y + from.y};
            return std::fabs(p.x - point.x) <= half && std::fabs(p.y - point.y) <= half;
        },
        avoid);
    return StartFloorWalk(std::move(way.points));
}

bool MovePlayer::WalkInto(engine::Rect area, engine::Vector2 aim, const std::vector<engine::Rect>& avoid) {
    auto* feet = GetComponent<engine::BoxCollider2D>();
    if (!feet) return false;
    // Well inside, so the feet's contact with the area is not a matter of a hair.
    constexpr float kInside = 0.05f;
    auto way = FindAround(
        engine().physics2D(), gameObject(), feet->Bounds(), transform().position().xy(), aim,
        [&](engine::Rect at) {
            return at.x < area.x + area.width - kInside && area.x < at.x + at.width - kInside &&
                   at.y < area.y + area.height - kInside && area.y < at.y + at.height - kInside;
        },
        avoid);
    return StartFloorWalk(std::move(way.points));
}

bool MovePlayer::StartFloorWalk(std::vector<engine::Vector2> points) {
    if (isMoving) StopMove(isMoving);
    if (points.empty()) return false;
    floorWay_ = std::move(points);
    stuckFrames_ = 0;
    SetMovingBool(true);
    isMoving = true;
    StartFootsteps();
    if (MyDirect != DIRECTION::IDLE) SwitchTo(MyDirect);
    return true;
}

void MovePlayer::Update() {
    if (walkingFloor()) FloorStep();
}

// Towards the next turn along the axis with more of the way left, never past
// it; a walk that makes no headway for a moment (something moved into the
// way) ends where it is.
void MovePlayer::FloorStep() {
    constexpr float kThere = 1e-3f;
    constexpr int kStuckLimit = 12;
    engine::Vector2 me = transform().position().xy();
    while (!floorWay_.empty() && engine::Vector2::Distance(me, floorWay_.front()) < kThere)
        floorWay_.erase(floorWay_.begin());
    if (floorWay_.empty()) {
        StopMove(false);
        engine::Log::Write("walk ended at (" + Decimal(me.x) + ", " + Decimal(me.y) + ")");
        return;
    }
    const engine::Vector2 to = floorWay_.front();
    const float dx = to.x - me.x, dy = to.y - me.y;
    Face(facing::Steer(dx, dy));
    const bool across = MyDirect == DIRECTION::LEFT || MyDirect == DIRECTION::RIGHT;
    WalkStep(std::fabs(across ? dx : dy));
    const engine::Vector2 now = transform().position().xy();
    stuckFrames_ = engine::Vector2::Distance(now, me) < kThere * 0.1f ? stuckFrames_ + 1 : 0;
    if (stuckFrames_ > kStuckLimit) {
        StopMove(false);
        engine::Log::Write("walk ended at (" + Decimal(now.x) + ", " + Decimal(now.y) +
                           "), the way is blocked");
    }
}
