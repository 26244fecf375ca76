#pragma once
// A review sheet: frames side by side, zoomed, over a dark grey ground, so
// small sprites can be looked at without an image editor.
#include <vector>

#include "Art.h"

namespace pixelart {

Image ContactSheet(const std::vector<const Frame*>& frames, int zoom, int maxWidth);

}  // namespace pixelart
