// Trigger contacts and ray casts.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "support/CallLog.h"

using namespace engine;
using testing_support::CallLog;
using testing_support::CurrentLog;
using testing_support::Recorder;

namespace {

// Two boxes whose Recorders log trigger calls under their objects' names. The player's edges lie
// 0.5 from its centre, and the door spans 4 to 6 across and -1 to 1 up.
class Triggers : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentLog() = &log;
        // The player is made before the door, which fixes the order in which the two hear of a
        // contact. Creating them logs Awake and OnEnable, so the log is cleared afterwards.
        player = MakeBox("Player", {0, 0}, {1, 1});
        door = MakeBox("Door", {5, 0}, {2, 2});
        log.Clear();
    }
    void TearDown() override { CurrentLog() = nullptr; }
    GameObject* MakeBox(const std::string& name, Vector2 pos, Vector2 size) {
        auto* o = engine.CreateObject(name);
        o->transform.localPosition = pos;
        o->AddComponent<BoxCollider2D>()->size = size;
        o->AddComponent<Recorder>(name)->logFrames = false;
        return o;
    }
    void Step() { engine.Frame(0.02); }  // exactly one physics step per frame
    // Returns the lines logged since the last call and empties the log, so each check sees only
    // its own step.
    std::vector<std::string> Take() {
        auto l = log.lines;
        log.Clear();
        return l;
    }
    CallLog log;
    Engine engine{EngineConfig{}};
    GameObject* player = nullptr;
    GameObject* door = nullptr;
};

TEST_F(Triggers, EnterOnceWhileOverlappingThenExit) {
    Step();
    Take();
    player->transform.localPosition = {4, 0};  // edges 4.5 vs 4: overlap
    Step();
    // The collider made first hears first.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Player.TriggerEnter:Door", "Door.TriggerEnter:Player"}));
    // A contact that lasts brings no further calls; only its start and its end are told.
    Step();
    EXPECT_TRUE(Take().empty());
    player->transform.localPosition = {3.5f, 0};  // edges touch exactly: no longer overlapping
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Player.TriggerExit:Door", "Door.TriggerExit:Player"}));
}

TEST_F(Triggers, DeactivationEndsTheContactForTheOtherSide) {
    player->transform.localPosition = {5, 0};
    Step();
    Take();
    door->SetActive(false);
    // Drops what the door itself logs on being hidden. The contact ends in the next physics step,
    // and by then the door is inactive, so the player alone hears of it.
    Take();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Player.TriggerExit:Door"}));
    door->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Door.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Player.TriggerEnter:Door", "Door.TriggerEnter:Player"}));
}

TEST_F(Triggers, DestructionEndsTheContactWhileBothStillExist) {
    player->transform.localPosition = {5, 0};
    Step();
    Take();
    engine.Destroy(door);
    Step();  // destroyed at the end of this frame
    auto lines = Take();
    // The frame also logs the door's own shutdown, so the exit is searched for and not compared
    // with the whole log.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Player.TriggerExit:Door"), lines.end());
    Step();
    EXPECT_TRUE(Take().empty());
    // The list of contacts must not keep an entry for a collider that is gone.
    EXPECT_EQ(engine.physics2D().ContactCount(), 0u);
}

TEST_F(Triggers, DisabledColliderStopsTouching) {
    player->transform.localPosition = {5, 0};
    Step();
    Take();
    // Only the collider is off and the door stays active, so both sides hear the exit, unlike when
    // the whole object is hidden.
    door->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Player.TriggerExit:Door", "Door.TriggerExit:Player"}));
}

TEST_F(Triggers, CirclesAndBoxesMeet) {
    auto* ball = engine.CreateObject("Ball");
    ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
    ball->AddComponent<Recorder>("Ball")->logFrames = false;
    ball->transform.localPosition = {3.4f, 0};  // the door's left edge is at 4
    Step();
    Take();
    // The nearest point of the door is (4, 0.9), 0.3 from the centre and within the radius of 0.5.
    // Each side gets one call, hence two lines.
    ball->transform.localPosition = {3.7f, 0.9f};
    Step();
    EXPECT_EQ(Take().size(), 2u);
    ball->transform.localPosition = {3.7f, 1.5f};  // past the corner (4, 1): apart
    // The nearest point is now the corner, at sqrt(0.3² + 0.5²) = 0.58, more than the radius. The
    // distance must be measured to the corner itself, not along one axis.
    Step();
    EXPECT_EQ(Take().size(), 2u);
}

class Rays : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
    GameObject* Make(const std::string& name, Vector2 pos, int layer, float size = 1) {
        auto* o = engine.CreateObject(name);
        o->layer = layer;
        o->transform.localPosition = pos;
        o->AddComponent<BoxCollider2D>()->size = {size, size};
        return o;
    }
};

TEST_F(Rays, LayerMaskLengthAndStartInside) {
    // Near edges as seen from the origin: Node at 3 - 0.5 = 2.5, Spot at 6 - 0.5 = 5.5 and Wall at
    // 1.5 - 0.25 = 1.25.
    Make("Node", {3, 0}, 10);
    Make("Spot", {6, 0}, 13);
    Make("Wall", {1.5f, 0}, 0, 0.5f);
    struct Case {
        const char* what;
        Vector2 origin, dir;
        float length;
        int mask;
        const char* hit;  // nullptr: none
        float distance;
    };
    // A mask has one bit for each layer: 1024 is 1 << 10, and 9216 is 1024 + 8192, layers 10 and
    // 13. The ray from x = 4 starts past Node and meets Spot after 1.5. Length and distance are in
    // world units whatever the direction's size, so {10, 0} with length 3 still reports 2.5.
    const Case cases[] = {
        {"mask skips the wall", {0, 0}, {1, 0}, 30, 1024, "Node", 2.5f},
        {"nearest of any layer", {0, 0}, {1, 0}, 30, ~0, "Wall", 1.25f},
        {"two layers", {4, 0}, {1, 0}, 50, 9216, "Spot", 1.5f},
        {"too short", {0, 0}, {1, 0}, 2, 1024, nullptr, 0},
        {"start inside counts", {3.2f, 0.1f}, {0, 1}, 30, 1024, "Node", 0},
        {"start inside, wrong layer", {3.2f, 0.1f}, {0, 1}, 30, 1 << 13, nullptr, 0},
        {"pointing away", {0, 0}, {-1, 0}, 30, ~0, nullptr, 0},
        {"direction is normalised", {0, 0}, {10, 0}, 3, 1024, "Node", 2.5f},
    };
    for (const auto& c : cases) {
        auto hit = engine.physics2D().Raycast(c.origin, c.dir, c.length, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.what;
            // An empty hit has no collider to read a name from, so the checks below are skipped.
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->gameObject()->name, c.hit) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4) << c.what;
    }
}

TEST_F(Rays, InactiveObjectsAreNotHit) {
    auto* n = Make("Node", {3, 0}, 10);
    n->SetActive(false);
    // The same ray hits an active Node at 2.5 in the test above, so only the hidden state can
    // explain the miss.
    EXPECT_FALSE(engine.physics2D().Raycast({0, 0}, {1, 0}, 30, 1024));
}

TEST(Physics3D, SphereOverlapSeesOnly3DColliders) {
    Engine engine{EngineConfig{}};
    auto* flat = engine.CreateObject("Flat");
    flat->AddComponent<BoxCollider2D>();
    // The sphere is centred on the 2D box and still finds nothing.
    EXPECT_FALSE(engine.physics3D().CheckSphere({0, 0, 0}, 1));
    auto* wall = engine.CreateObject("Wall");
    wall->layer = 8;
    wall->transform.localPosition = {2, 0, 0};
    wall->AddComponent<BoxCollider>()->size = {1, 1, 1};
    // The wall's near face is at 2 - 0.5 = 1.5, a gap of 0.3 from the centre: radius 0.4 reaches
    // it and 0.2 does not. The last check has the reach but asks for layer 9, while the wall is on
    // layer 8.
    EXPECT_TRUE(engine.physics3D().CheckSphere({1.2f, 0, 0}, 0.4f));
    EXPECT_FALSE(engine.physics3D().CheckSphere({1.2f, 0, 0}, 0.2f));
    EXPECT_FALSE(engine.physics3D().CheckSphere({1.2f, 0, 0}, 0.4f, 1 << 9));
}

}  // namespace
