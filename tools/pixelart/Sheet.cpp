/*
 * Arranges zoomed frames into rows on one sheet, in two passes: the first fixes positions and the
 * total size, the second draws once the sheet can be allocated. Placements only borrow the frame
 * pointers.
 */
#include "Sheet.h"

#include <algorithm>

namespace pixelart {

Image ContactSheet(const std::vector<const Frame*>& frames, int zoom, int maxWidth) {
    constexpr int kGap = 4;
    const Color ground{64, 64, 70, 255}, cell{88, 88, 96, 255};
    // Lay the frames out in rows no wider than maxWidth.
    struct Placed {
        const Frame* frame;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, rowHeight = 0, width = 0;
    for (const Frame* f : frames) {
        const int w = f->image.width() * zoom, h = f->image.height() * zoom;
        // With maxWidth 100, two frames 40 wide end at 92 and a third wraps. The x > kGap test
        // lets an overwide frame keep a row to itself instead of wrapping forever from an empty
        // one.
        if (x > kGap && x + w + kGap > maxWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placed.push_back({f, x, y});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
        width = std::max(width, x);
    }
    // With no frames this still yields a 1 by 8 picture.
    Image sheet(std::max(width, 1), y + rowHeight + kGap, ground);
    for (const Placed& p : placed) {
        const Image& img = p.frame->image;
        for (int yy = 0; yy < img.height() * zoom; ++yy)
            for (int xx = 0; xx < img.width() * zoom; ++xx) {
                // The cell colour goes down first so that transparent pixels show the frame's
                // extent.
                sheet.set(p.x + xx, p.y + yy, cell);
                sheet.blend(p.x + xx, p.y + yy, img.at(xx / zoom, yy / zoom));
            }
    }
    return sheet;
}

}  // namespace pixelart
