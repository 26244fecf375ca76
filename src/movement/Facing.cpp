/*
 * Turns vectors into one of four directions, and directions back into unit steps and animation
 * state names. Negative y counts as FORWARD and positive y as BACKWARD throughout, so the vector
 * tests, Steer and StepVector must keep the same signs.
 */
#include "movement/Facing.h"

#include <cmath>

namespace facing {

DIRECTION FourWay(engine::Vector2 v, DIRECTION current) {
    ForEachFourWay(v, [&](DIRECTION d) { current = d; });
    return current;
}

DIRECTION Steer(float dx, float dy) {
    // Both bounds are strict, so (3, 3) falls through to the last line and gives BACKWARD, and (0,
    // 0) gives FORWARD.
    if (dx > 0 && std::fabs(dy) < dx) return DIRECTION::RIGHT;
    if (dx <= 0 && std::fabs(dy) < -dx) return DIRECTION::LEFT;
    return dy > 0 ? DIRECTION::BACKWARD : DIRECTION::FORWARD;
}

engine::Vector2 StepVector(DIRECTION d) {
    switch (d) {
        case DIRECTION::FORWARD:
            return {0, -1};
        case DIRECTION::BACKWARD:
            return {0, 1};
        case DIRECTION::LEFT:
            return {-1, 0};
        case DIRECTION::RIGHT:
            return {1, 0};
        case DIRECTION::IDLE:
            break;
    }
    return {0, 0};
}

std::optional<std::string> AnimationState(DIRECTION d) {
    switch (d) {
        case DIRECTION::FORWARD:
            return "Forward";
        case DIRECTION::BACKWARD:
            return "Backward";
        case DIRECTION::LEFT:
            return "Left";
        case DIRECTION::RIGHT:
            return "Right";
        case DIRECTION::IDLE:
            break;
    }
    return std::nullopt;
}

}  // namespace facing
