#pragma once
// Writes the input a run receives as replay lines, so that a session played
// by hand can be played again.
//
// It records what the game saw rather than raw OS events: after each frame the
// touches and key changes of that frame, and before it any pause, resume or
// quit. Replaying the lines at the same run times gives the scripts the same
// input on the same frames.
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace engine::app {

class ReplayRecorder {
public:
    using LineSink = std::function<void(const std::string& line)>;
    explicit ReplayRecorder(LineSink sink);

    // After the backend's and the replay's events, before the frame.
    void BeforeFrame(const Engine& engine, double runTime);
    // After a frame has run (not called for frames skipped while paused).
    void AfterFrame(const Engine& engine, double runTime);

private:
    LineSink sink_;
    bool paused_ = false;
    bool quitWritten_ = false;
};

}  // namespace engine::app
