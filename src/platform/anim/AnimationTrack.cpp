/*
 * Samples one track at a given time: a sprite track yields a frame number from its rate, a
 * property track a value blended between the two keys around that time.
 */
#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatorController.h"

namespace engine {

namespace {
// Frame times add up from many 1/60 s steps; this keeps 0.5 s at 6 fps on frame 3, not 2.
constexpr double kFrameSlack = 1e-6;
}  // namespace

double AnimationTrack::Length() const {
    if (kind == Kind::Sprites) return fps > 0 ? static_cast<double>(sprites.size()) / fps : 0;
    return keys.empty() ? 0 : keys.back().time;
}

size_t AnimationTrack::FrameAt(double t, bool loop) const {
    // Without this, the modulo below would divide by zero and size() - 1 would wrap around.
    if (sprites.empty()) return 0;
    double f = std::floor(std::max(0.0, t) * fps + kFrameSlack);
    auto frame = static_cast<size_t>(f);
    return loop ? frame % sprites.size() : std::min(frame, sprites.size() - 1);
}

nlohmann::json AnimationTrack::ValueAt(double t) const {
    if (keys.empty()) return nullptr;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The check above ensures a later key exists. Among keys sharing a time, the last one counts.
    size_t next = 1;
    while (next < keys.size() && keys[next].time <= t) ++next;
    const AnimationKey& a = keys[next - 1];
    const AnimationKey& b = keys[next];
    if (stepped || b.time <= a.time) return a.value;
    // Keys 10 at 1 s and 20 at 3 s give k = 0.25 at 1.5 s, hence 12.5.
    const double k = (t - a.time) / (b.time - a.time);
    if (a.value.is_number()) return a.numbers[0] + (b.numbers[0] - a.numbers[0]) * k;
    nlohmann::json out = nlohmann::json::array();
    for (size_t i = 0; i < a.numbers.size(); ++i)
        out.push_back(a.numbers[i] + (b.numbers[i] - a.numbers[i]) * k);
    return out;
}

}  // namespace engine
