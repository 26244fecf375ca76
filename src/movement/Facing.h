#pragma once
// The character only ever walks along the four axes. These rules turn a
// vector (a knob offset, the way to a viewed object, the way to a path node)
// into one of the four directions.
#include <optional>
#include <string>

#include "base/Enums.h"
#include "platform/Math.h"

namespace facing {

// Calls face(D) for every axis test the vector passes, in order; the last call
// wins. Strict bounds: (-0.866, 0.5) passes none, and neither does the zero
// vector, so diagonals keep whatever direction the character already had.
template <class Face>
void ForEachFourWay(engine::Vector2 v, Face&& face) {
    if (-0.5f < v.y && v.y < 0.5f && v.x < 0) face(DIRECTION::LEFT);
    if (-0.5f < v.y && v.y < 0.5f && v.x > 0) face(DIRECTION::RIGHT);
    if (-0.5f < v.x && v.x < 0.5f && v.y < 0) face(DIRECTION::FORWARD);
    if (-0.5f < v.x && v.x < 0.5f && v.y > 0) face(DIRECTION::BACKWARD);
}

// The direction after the four-way test, starting from `current`.
DIRECTION FourWay(engine::Vector2 v, DIRECTION current);

// Heading for a path node dx, dy away: along the axis with the larger
// remaining distance, vertical on a tie.
DIRECTION Steer(float dx, float dy);

// Calls face(D) for every grid comparison that holds, in order (x before y).
template <class Face>
void ForEachGridStep(int fromX, int fromY, int toX, int toY, Face&& face) {
    if (toX > fromX) face(DIRECTION::RIGHT);
    if (toX < fromX) face(DIRECTION::LEFT);
    if (toY > fromY) face(DIRECTION::BACKWARD);
    if (toY < fromY) face(DIRECTION::FORWARD);
}

// One step along the direction; zero for IDLE.
engine::Vector2 StepVector(DIRECTION d);
// The animation state of a direction; nothing for IDLE.
std::optional<std::string> AnimationState(DIRECTION d);

}  // namespace facing
