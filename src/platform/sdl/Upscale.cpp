/*
 * Blackens every pixel outside the target area first, then gives each pixel inside it the value of
 * one source pixel, alpha included and unblended. The source columns are worked out once and
 * shared by all rows. Output rows that read the same source row are copied from the row above.
 */
#include "platform/sdl/Upscale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {
// Pitch is in bytes and may include padding, so the step is taken on a byte pointer.
std::uint32_t* Row(const PixelView& v, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(v.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * v.pitch);
}
constexpr std::uint32_t kBlack = 0xFF000000u;  // opaque black in ARGB and ABGR alike
}  // namespace

void UpscaleInto(const PixelView& src, const PixelView& dst, const GameArea& area) {
    // Without a usable source, dst is left untouched, not blackened.
    if (!src.pixels || !dst.pixels || src.width <= 0 || src.height <= 0) return;
    int x0 = std::clamp(area.x, 0, dst.width), x1 = std::clamp(area.x + area.width, 0, dst.width);
    int y0 = std::clamp(area.y, 0, dst.height), y1 = std::clamp(area.y + area.height, 0, dst.height);
    for (int y = 0; y < dst.height; ++y) {
        std::uint32_t* row = Row(dst, y);
        if (y < y0 || y >= y1) {
            std::fill(row, row + dst.width, kBlack);
        } else {
            std::fill(row, row + x0, kBlack);
            std::fill(row + x1, row + dst.width, kBlack);
        }
    }
    // Also keeps a zero area width or height from reaching the divisions below.
    if (x1 <= x0 || y1 <= y0) return;
    // Source column and row of each output pixel of the area.
    std::vector<int> columns(static_cast<size_t>(x1 - x0));
    // Offsets count from area.x, not x0, so an area hanging off the left edge is cropped, not
    // squeezed. With src.width 320 and area.width 960, offset 5 reads column 1.
    for (int x = x0; x < x1; ++x)
        columns[static_cast<size_t>(x - x0)] = std::min(
            src.width - 1, static_cast<int>(static_cast<long long>(x - area.x) * src.width / area.width));
    int lastSrcRow = -1;
    for (int y = y0; y < y1; ++y) {
        int sy = std::min(src.height - 1,
                          static_cast<int>(static_cast<long long>(y - area.y) * src.height / area.height));
        std::uint32_t* out = Row(dst, y) + x0;
        if (sy == lastSrcRow) {
            std::memcpy(out, Row(dst, y - 1) + x0, static_cast<size_t>(x1 - x0) * 4);
            continue;
        }
        const std::uint32_t* in = Row(src, sy);
        for (size_t i = 0; i < columns.size(); ++i) out[i] = in[columns[i]];
        lastSrcRow = sy;
    }
}

}  // namespace engine
