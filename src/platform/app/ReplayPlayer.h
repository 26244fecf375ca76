#pragma once
// Feeds a replay's events into the engine as their times come due.
#include <optional>
#include <string>

#include "platform/app/Replay.h"

namespace engine {
class Engine;
}

namespace engine::app {

// Recorded times are written with four decimals, so an event counts as due a
// little before its exact time; much less than one frame.
inline constexpr double kReplayTimeSlack = 2.5e-4;

class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

    // Delivers every event whose time is at or before `runTime`. An event
    // that cannot be played (a UI object that does not exist) stops delivery
    // and comes back as a message naming its line.
    std::optional<std::string> DeliverDue(Engine& engine, double runTime);
    bool finished() const { return next_ >= replay_.events.size(); }
    const Replay& replay() const { return replay_; }

private:
    std::optional<std::string> Deliver(Engine& engine, const ReplayEvent& e);

    Replay replay_;
    size_t next_ = 0;
};

}  // namespace engine::app
