#pragma once
// Nearest-neighbour scaling of 32-bit pixels into a part of a bigger picture,
// for the software path, where SDL's general stretch costs several times more.
#include <cstdint>

#include "platform/sdl/Letterbox.h"

namespace engine {

struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // bytes per row
};

// Fills `dst` black outside `area` and scales `src` into `area`.
void UpscaleInto(const PixelView& src, const PixelView& dst, const GameArea& area);

}  // namespace engine
