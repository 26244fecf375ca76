/*
 * Writes a running engine's input as replay lines, each handed to a sink. BeforeFrame compares the
 * pause and quit states with what was last written, while AfterFrame reads the touches and key
 * changes of the frame. Both format through FormatReplayEvent, so run times must not decrease
 * between calls or ParseReplay will refuse the result.
 */
#include "platform/app/ReplayRecorder.h"

#include "platform/Engine.h"
#include "platform/app/Replay.h"

namespace engine::app {

// The sink is called at once for the header, so it must be ready to write when passed in.
ReplayRecorder::ReplayRecorder(LineSink sink) : sink_(std::move(sink)) {
    sink_("# recorded by darkrooms --record; times in seconds, points in screen pixels from the bottom left");
}

void ReplayRecorder::BeforeFrame(const Engine& engine, double runTime) {
    ReplayEvent e;
    e.time = runTime;
    // Only a difference from the last written state gives a line; a pause and resume between two
    // calls leaves none.
    if (engine.applicationPaused() != paused_) {
        paused_ = engine.applicationPaused();
        e.kind = paused_ ? ReplayEvent::Kind::Pause : ReplayEvent::Kind::Resume;
        sink_(FormatReplayEvent(e));
    }
    if (engine.quitRequested() && !quitWritten_) {
        quitWritten_ = true;
        e.kind = ReplayEvent::Kind::Quit;
        sink_(FormatReplayEvent(e));
    }
}

void ReplayRecorder::AfterFrame(const Engine& engine, double runTime) {
    const InputState& in = engine.input();
    ReplayEvent e;
    e.time = runTime;
    for (const Touch& t : in.touches()) {
        e.finger = t.fingerId;
        e.point = t.position;
        switch (t.phase) {
            case TouchPhase::Began:
                e.kind = ReplayEvent::Kind::TouchDown;
                break;
            case TouchPhase::Moved:
                e.kind = ReplayEvent::Kind::TouchMove;
                break;
            // The replay format has no cancel, so a canceled touch is recorded as a plain up.
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                e.kind = ReplayEvent::Kind::TouchUp;
                break;
            case TouchPhase::Stationary:
                // Skips to the next touch, as a finger that did not move needs no line.
                continue;
        }
        sink_(FormatReplayEvent(e));
    }
    e.point.reset();
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        Key k = static_cast<Key>(i);
        // A key tapped within one frame is up now, so down is written before up. A held key
        // released and pressed again is down now, so up comes first; the wrong order would leave
        // it stuck or released on playback.
        bool down = in.GetKeyDown(k), up = in.GetKeyUp(k);
        if (!down && !up) continue;
        e.key = k;
        // Both in one frame: the order that leaves the key as it is now.
        bool upFirst = down && up && in.GetKey(k);
        if (up && upFirst) {
            e.kind = ReplayEvent::Kind::KeyUp;
            sink_(FormatReplayEvent(e));
        }
        if (down) {
            e.kind = ReplayEvent::Kind::KeyDown;
            sink_(FormatReplayEvent(e));
        }
        if (up && !upFirst) {
            e.kind = ReplayEvent::Kind::KeyUp;
            sink_(FormatReplayEvent(e));
        }
    }
}

}  // namespace engine::app
