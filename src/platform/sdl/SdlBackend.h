#pragma once
// The SDL2 backend: a resizable, high-DPI aware window with real input, or
// (headless) SDL's dummy video and audio drivers with an offscreen software
// target. The world is drawn at the reference resolution into an offscreen
// target, scaled up by nearest neighbour into the letterboxed game area, and
// the overlay passes are drawn over it at output resolution.
#include <memory>

#include "platform/Backend.h"

namespace engine {

std::unique_ptr<Backend> CreateSdlBackend();

}  // namespace engine
