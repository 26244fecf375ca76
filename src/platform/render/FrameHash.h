#pragma once
// A cheap fingerprint of what one frame would draw: the world's draw list and
// the interface's recorded commands. Two frames with the same fingerprint
// show the same picture, so a window at rest need not draw or present again.
// (Sprites are told apart by their picture's name and cut, not only by
// address, so a freed sprite's memory reused by another never looks the same.)
#include <cstdint>

#include "platform/render/DrawList.h"
#include "platform/render/OverlayList.h"

namespace engine {

std::uint64_t HashFrame(const DrawList& world, const OverlayCommand* first, const OverlayCommand* last);

}  // namespace engine
