#pragma once
// The SDL2 backend: a window with real input, or (headless) SDL's dummy video
// and audio drivers with an offscreen software target.
#include <memory>

#include "platform/Backend.h"

namespace engine {

std::unique_ptr<Backend> CreateSdlBackend();

}  // namespace engine
