// The four-way facing test, the steering rule towards path nodes and the grid fallback.
#include "movement/Facing.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector2;

namespace {

// Tables of inputs and expected directions drive the plain functions in the facing namespace, so
// no engine or frame is needed. FourWay turns a movement vector into a facing and also takes the
// previous facing, which it returns when no sector matches. Steer chooses a direction from the
// distances to a point, and ForEachGridStep passes directions to a callback. Throughout, negative
// y is FORWARD and positive y is BACKWARD.
struct FourWayCase {
    Vector2 v;
    DIRECTION before;
    DIRECTION after;
};

TEST(FourWayFacing, AxisSectorsTurnDiagonalsAndZeroKeep) {
    // A direction matches when the other component is smaller than 0.5 in size. For (0.7071,
    // 0.7071) neither component is, so the facing from before comes back; the zero vector has no
    // sign to choose by and keeps it as well.
    const FourWayCase cases[] = {
        {{-1, 0}, DIRECTION::FORWARD, DIRECTION::LEFT},
        {{1, 0}, DIRECTION::LEFT, DIRECTION::RIGHT},
        {{0, -1}, DIRECTION::BACKWARD, DIRECTION::FORWARD},
        {{0, 1}, DIRECTION::FORWARD, DIRECTION::BACKWARD},
        {{0, 0}, DIRECTION::LEFT, DIRECTION::LEFT},
        {{0, 0}, DIRECTION::IDLE, DIRECTION::IDLE},
        {{0.7071f, 0.7071f}, DIRECTION::RIGHT, DIRECTION::RIGHT},
        {{0.7071f, 0.7071f}, DIRECTION::FORWARD, DIRECTION::FORWARD},
        // 0.5 is not below 0.5: the 30 degree line itself is diagonal.
        {{-0.866f, 0.5f}, DIRECTION::FORWARD, DIRECTION::FORWARD},
        {{0.5f, -0.866f}, DIRECTION::LEFT, DIRECTION::LEFT},
        {{-0.866f, 0.49f}, DIRECTION::FORWARD, DIRECTION::LEFT},
        {{0.49f, -0.866f}, DIRECTION::LEFT, DIRECTION::FORWARD},
        // A short vector passes a horizontal and a vertical test; the vertical one comes later.
        {{0.2f, 0.3f}, DIRECTION::LEFT, DIRECTION::BACKWARD},
        {{-0.3f, -0.2f}, DIRECTION::RIGHT, DIRECTION::FORWARD},
        // The starting direction never matters outside the diagonals.
        {{-1, 0}, DIRECTION::IDLE, DIRECTION::LEFT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(facing::FourWay(c.v, c.before), c.after) << "(" << c.v.x << ", " << c.v.y << ")";
}

TEST(FourWayFacing, UnitVectorsAroundTheCircle) {
    // Within 30 degrees of an axis the axis wins; between 30 and 60 the direction stays.
    for (int deg = 0; deg < 360; ++deg) {
        // At 60 degrees, for example, the cosine lands on or right beside 0.5, and rounding
        // decides the side. The axes themselves, multiples of 90, stay in the test.
        if (deg % 30 == 0 && deg % 90 != 0) continue;  // the sector lines themselves are float-dependent
        double rad = deg * 3.14159265358979 / 180.0;
        Vector2 v{static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad))};
        int fromAxis = deg % 90;
        // Folds the angle to its distance from the nearest axis, 0 to 45: 80 degrees becomes 10,
        // while 110 leaves a remainder of 20 and stays 20.
        if (fromAxis > 45) fromAxis = 90 - fromAxis;
        DIRECTION expected = DIRECTION::IDLE;
        if (fromAxis < 30) {
            // Adding 45 centres each quarter on its axis. 100 gives 145 / 90 = 1, up; 350 gives
            // 395 / 90 = 4, which the modulo wraps to 0, right.
            int axis = ((deg + 45) / 90) % 4;  // 0 right, 1 up, 2 left, 3 down
            const DIRECTION byAxis[] = {DIRECTION::RIGHT, DIRECTION::BACKWARD, DIRECTION::LEFT,
                                        DIRECTION::FORWARD};
            expected = byAxis[axis];
        }
        // IDLE goes in as the previous facing because no axis yields it, so a kept direction
        // cannot be mistaken for a turn.
        EXPECT_EQ(facing::FourWay(v, DIRECTION::IDLE), expected) << deg << " degrees";
    }
}

struct SteerCase {
    float dx, dy;
    DIRECTION expected;
};

TEST(SteerTowardsNode, LargerDistanceWinsAndTiesGoVertical) {
    // Horizontal needs a strictly larger distance: (1, 0.99) goes right, while (1, 1) goes up.
    // There is no dead zone, so even (0.05, -0.01) steers right.
    const SteerCase cases[] = {
        {1, 0, DIRECTION::RIGHT},
        {1, 0.99f, DIRECTION::RIGHT},
        {1, -0.99f, DIRECTION::RIGHT},
        {1, 1, DIRECTION::BACKWARD},
        {1, -1, DIRECTION::FORWARD},
        {-1, 0, DIRECTION::LEFT},
        {-1, 0.5f, DIRECTION::LEFT},
        {-1, 1, DIRECTION::BACKWARD},
        {-1, -1, DIRECTION::FORWARD},
        {0, 2, DIRECTION::BACKWARD},
        {0, -2, DIRECTION::FORWARD},
        {0.05f, -0.01f, DIRECTION::RIGHT},
        // Standing on the point: no vertical distance left, so "down".
        {0, 0, DIRECTION::FORWARD},
    };
    for (const auto& c : cases) EXPECT_EQ(facing::Steer(c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
}

TEST(GridFallback, LaterComparisonsOverrideEarlierOnes) {
    struct Case {
        int fx, fy, tx, ty;
        std::vector<DIRECTION> faced;
    };
    // There is at most one call per axis, x before y, however far apart the cells are: (0, 0) to
    // (2, -3) reports RIGHT, then FORWARD. A caller that keeps only the last direction ends up
    // with the vertical one. Equal cells cause no call.
    const Case cases[] = {
        {0, 0, 1, 0, {DIRECTION::RIGHT}},
        {0, 0, -1, 0, {DIRECTION::LEFT}},
        {0, 0, 0, 1, {DIRECTION::BACKWARD}},
        {0, 0, 0, -1, {DIRECTION::FORWARD}},
        {0, 0, 2, -3, {DIRECTION::RIGHT, DIRECTION::FORWARD}},
        {3, 3, 3, 3, {}},
    };
    for (const auto& c : cases) {
        std::vector<DIRECTION> faced;
        facing::ForEachGridStep(c.fx, c.fy, c.tx, c.ty, [&](DIRECTION d) { faced.push_back(d); });
        EXPECT_EQ(faced, c.faced) << c.tx << ", " << c.ty;
    }
}

TEST(Directions, StepVectorsAndAnimationStates) {
    EXPECT_EQ(facing::StepVector(DIRECTION::FORWARD), Vector2(0, -1));
    EXPECT_EQ(facing::StepVector(DIRECTION::BACKWARD), Vector2(0, 1));
    EXPECT_EQ(facing::StepVector(DIRECTION::LEFT), Vector2(-1, 0));
    EXPECT_EQ(facing::StepVector(DIRECTION::RIGHT), Vector2(1, 0));
    EXPECT_EQ(facing::StepVector(DIRECTION::IDLE), Vector2(0, 0));
    EXPECT_EQ(facing::AnimationState(DIRECTION::FORWARD), "Forward");
    EXPECT_EQ(facing::AnimationState(DIRECTION::BACKWARD), "Backward");
    EXPECT_EQ(facing::AnimationState(DIRECTION::LEFT), "Left");
    EXPECT_EQ(facing::AnimationState(DIRECTION::RIGHT), "Right");
    // IDLE has a zero step but no animation state, so callers must check the optional before they
    // use it.
    EXPECT_FALSE(facing::AnimationState(DIRECTION::IDLE).has_value());
}

}  // namespace
