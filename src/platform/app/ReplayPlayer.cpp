/*
 * Walks the events with a cursor that only moves forward: DeliverDue hands over the due ones in
 * file order, and Deliver turns each into a call on the engine or its input state. Object paths
 * are looked up at that moment, so a target has to exist when its event comes due, not when the
 * replay is loaded.
 */
#include "platform/app/ReplayPlayer.h"

#include "platform/Engine.h"

namespace engine::app {

std::optional<std::string> ReplayPlayer::DeliverDue(Engine& engine, double runTime) {
    // An event written as 1.2346 from a frame at 1.23456 is due in that frame, since 1.23456 +
    // 0.00025 reaches it.
    while (next_ < replay_.events.size() && replay_.events[next_].time <= runTime + kReplayTimeSlack) {
        // The cursor moves before delivery, so a failed event is not tried again by a later call.
        const ReplayEvent& e = replay_.events[next_++];
        if (auto err = Deliver(engine, e)) return err;
    }
    return std::nullopt;
}

std::optional<std::string> ReplayPlayer::Deliver(Engine& engine, const ReplayEvent& e) {
    auto where = [&] { return replay_.label + ":" + std::to_string(e.line) + ": "; };
    std::optional<Vector2> point = e.point;
    if (!e.target.empty()) {
        if (!engine.uiLocator)
            return where() + "cannot find \"" + e.target + "\": no UI is running to locate objects: \"" +
                   e.text + "\"";
        point = engine.uiLocator(e.target);
        if (!point) return where() + "no UI object \"" + e.target + "\" to touch: \"" + e.text + "\"";
    }
    InputState& in = engine.input();
    using K = ReplayEvent::Kind;
    switch (e.kind) {
        case K::TouchDown:
            // Down and move need a position; the parser demands a point or a target for both.
            in.TouchDown(e.finger, *point);
            break;
        case K::TouchMove:
            in.TouchMove(e.finger, *point);
            break;
        case K::TouchUp:
            in.TouchUp(e.finger, point);
            break;
        case K::KeyDown:
            in.KeyDown(e.key);
            break;
        case K::KeyUp:
            in.KeyUp(e.key);
            break;
        case K::PadDown:
            in.PadDown(e.pad);
            break;
        case K::PadUp:
            in.PadUp(e.pad);
            break;
        case K::PadStick:
            in.PadStick(*e.point);
            break;
        case K::Pause:
            engine.SetApplicationPaused(true);
            break;
        case K::Resume:
            engine.SetApplicationPaused(false);
            break;
        case K::Quit:
            engine.Quit(0);
            break;
    }
    return std::nullopt;
}

}  // namespace engine::app
