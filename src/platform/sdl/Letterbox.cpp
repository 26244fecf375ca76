#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

GameArea ComputeGameArea(int outW, int outH, int refW, int refH) {
    GameArea a;
    if (outW <= 0 || outH <= 0 || refW <= 0 || refH <= 0) return a;
    float fit = std::min(static_cast<float>(outW) / static_cast<float>(refW),
                         static_cast<float>(outH) / static_cast<float>(refH));
    float whole = std::floor(fit);
    // A whole factor keeps every art pixel the same size, at any window size;
    // only an output smaller than the reference is shrunk to fit.
    float scale = whole >= 1 ? whole : fit;
    a.scale = scale;
    a.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(refW) * scale)));
    a.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(refH) * scale)));
    a.width = std::min(a.width, outW);
    a.height = std::min(a.height, outH);
    a.x = (outW - a.width) / 2;
    a.y = (outH - a.height) / 2;
    return a;
}

}  // namespace engine
