#pragma once
// Nearest-neighbour scaling of 32-bit pixels into a part of a bigger picture,
// for the software path, where SDL's general stretch costs several times more;
// and the bookkeeping that lets a frame redraw and send only the rows of the
// window that changed.
#include <cstdint>
#include <vector>

#include "platform/sdl/Letterbox.h"

namespace engine {

struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // bytes per row
};

// Fills `dst` black outside `area` and scales `src` into `area`.
void UpscaleInto(const PixelView& src, const PixelView& dst, const GameArea& area);
// Fills `dst` black outside `area`.
void FillBars(const PixelView& dst, const GameArea& area);
// Scales `src` into the output rows of `area` whose flag in `rows` (one per
// row of `dst`) is set; the other rows and the bars are left as they are.
void UpscaleRows(const PixelView& src, const PixelView& dst, const GameArea& area,
                 const std::vector<std::uint8_t>& rows);
// The source row that output row `y` of the area shows.
int SourceRow(const GameArea& area, int srcHeight, int y);

// A run of whole output rows: [y, y + height).
struct RowSpan {
    int y = 0, height = 0;
    bool operator==(const RowSpan&) const = default;
};

// The window's picture kept from frame to frame: a frame scales up only the
// world rows that differ from the ones on screen, plus the rows the interface
// drew over at output resolution in this frame or the last one (their old
// marks must go), and names the output rows it changed.
class ChangedRows {
public:
    // Output rows [y0, y1) are drawn over at output resolution this frame.
    void Cover(int y0, int y1);
    // Brings `dst` up to date with `src` (everything, bars included, when
    // `full`: the first frame, a new size, an uncovered window) and returns
    // the output rows it rewrote, bottom-most last. The interface is drawn
    // over them afterwards.
    std::vector<RowSpan> Draw(const PixelView& src, const PixelView& dst, const GameArea& area, bool full);

private:
    std::vector<std::uint32_t> shown_;  // the world as last scaled up
    int shownWidth_ = 0, shownHeight_ = 0;
    std::vector<std::uint8_t> covered_, coveredBefore_, rows_, changed_;
};

}  // namespace engine
