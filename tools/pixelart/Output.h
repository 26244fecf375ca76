#pragma once
// Writing frames: the PNG through SDL_image, and the sidecar JSON that the
// game's sprite loader reads for pivot and pixels per unit.
#include <string>

#include "Art.h"

namespace pixelart {

// Both return an empty string on success, else the reason.
std::string WritePng(const Image& image, const std::string& path);
// Writes <base>.json when the frame carries metadata and removes a stale one
// when it does not.
std::string WriteSidecar(const Frame& frame, const std::string& base);

}  // namespace pixelart
