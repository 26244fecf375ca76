/*
 * Writes a running session as replay lines through the sink. BeforeFrame compares the pause and
 * quit state with what was last written; AfterFrame reads the frame's touches, keys, stick and pad
 * buttons. Both stamp their lines with the run time they are given, so those times must not go
 * down from one call to the next across the two methods, or ParseReplay refuses the result.
 */
#include "platform/app/ReplayRecorder.h"

#include "platform/Engine.h"
#include "platform/app/Replay.h"

namespace engine::app {

ReplayRecorder::ReplayRecorder(LineSink sink) : sink_(std::move(sink)) {
    sink_("# recorded by darkrooms --record; times in seconds, points in screen pixels from the bottom left");
}

void ReplayRecorder::BeforeFrame(const Engine& engine, double runTime) {
    ReplayEvent e;
    e.time = runTime;
    // Only the state at each call is compared, so a pause and resume between two calls leaves no
    // line.
    if (engine.applicationPaused() != paused_) {
        paused_ = engine.applicationPaused();
        e.kind = paused_ ? ReplayEvent::Kind::Pause : ReplayEvent::Kind::Resume;
        sink_(FormatReplayEvent(e));
    }
    // The request may still be set at later calls; the flag keeps quit to one line.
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
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                e.kind = ReplayEvent::Kind::TouchUp;
                break;
            case TouchPhase::Stationary:
                // A finger at rest has nothing to replay, so the write below is skipped.
                continue;
        }
        sink_(FormatReplayEvent(e));
    }
    e.point.reset();
    // A press and a release in one frame are written in the order that leaves
    // the key or button as it is now.
    auto presses = [&](bool down, bool up, bool heldNow, ReplayEvent::Kind downKind,
                       ReplayEvent::Kind upKind) {
        // Released and pressed again, a key ends up held: up is written first, then down. A quick
        // tap ends up not held: down, then up.
        const bool upFirst = down && up && heldNow;
        if (up && upFirst) {
            e.kind = upKind;
            sink_(FormatReplayEvent(e));
        }
        if (down) {
            e.kind = downKind;
            sink_(FormatReplayEvent(e));
        }
        if (up && !upFirst) {
            e.kind = upKind;
            sink_(FormatReplayEvent(e));
        }
    };
    // Keys a pad button held are recorded as the button.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        e.key = static_cast<Key>(i);
        presses(in.GetKeyboardKeyDown(e.key), in.GetKeyboardKeyUp(e.key), in.GetKeyboardKey(e.key),
                ReplayEvent::Kind::KeyDown, ReplayEvent::Kind::KeyUp);
    }
    // The stick as a position: the directions it presses follow from it when played.
    if (in.padStickMoved()) {
        e.kind = ReplayEvent::Kind::PadStick;
        e.point = in.padStick();
        sink_(FormatReplayEvent(e));
        e.point.reset();
    }
    // The loop ends before StickUp: the stick's directions come from the position line above, and
    // writing them as buttons too would repeat them.
    for (int i = 0; i < static_cast<int>(PadButton::StickUp); ++i) {
        e.pad = static_cast<PadButton>(i);
        presses(in.GetPadDown(e.pad), in.GetPadUp(e.pad), in.GetPad(e.pad), ReplayEvent::Kind::PadDown,
                ReplayEvent::Kind::PadUp);
    }
}

}  // namespace engine::app
