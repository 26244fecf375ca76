/*
 * Scales a 32-bit picture by nearest neighbour into part of a larger one, either whole or only in
 * the rows that need it. UpscaleInto blackens the bars and scales every row; ChangedRows::Draw
 * compares the source with its copy of the last one, flags the output rows to redo, hands the
 * flags to UpscaleRows and returns the flagged runs. Both paths clip the area to the destination
 * first. Cover must be called before the Draw of the same frame, because Draw consumes the marks
 * and keeps them for one more frame.
 */
#include "platform/sdl/Upscale.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Pitch counts bytes and may exceed width * 4, so the step is taken on a byte pointer, in
// ptrdiff_t to keep y * pitch out of int range trouble.
std::uint32_t* Row(const PixelView& v, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(v.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * v.pitch);
}
constexpr std::uint32_t kBlack = 0xFF000000u;  // opaque black in ARGB and ABGR alike

// One source row repeated K times per pixel: a fixed inner count the
// compiler turns into vector stores.
template <int K>
void WidenRow(const std::uint32_t* in, std::uint32_t* out, int n) {
    for (int x = 0; x < n; ++x) {
        const std::uint32_t v = in[x];
        for (int j = 0; j < K; ++j) out[x * K + j] = v;
    }
}

// Only the listed factors have an unrolled copy; 7, or anything above 8, takes the std::fill loop
// with the same result.
void WidenRowBy(int k, const std::uint32_t* in, std::uint32_t* out, int n) {
    switch (k) {
        case 1:
            std::memcpy(out, in, static_cast<size_t>(n) * 4);
            return;
        case 2:
            return WidenRow<2>(in, out, n);
        case 3:
            return WidenRow<3>(in, out, n);
        case 4:
            return WidenRow<4>(in, out, n);
        case 5:
            return WidenRow<5>(in, out, n);
        case 6:
            return WidenRow<6>(in, out, n);
        case 8:
            return WidenRow<8>(in, out, n);
        default:
            for (int x = 0; x < n; ++x) std::fill(out + x * k, out + x * k + k, in[x]);
    }
}

struct Span {
    int x0, x1, y0, y1;  // the area inside dst
};

// Both edges are clamped separately: x = -10 with width 100 on an 80 wide picture gives [0, 80).
// An area wholly outside collapses to an empty span, which callers test for.
Span Inside(const PixelView& dst, const GameArea& area) {
    return {std::clamp(area.x, 0, dst.width), std::clamp(area.x + area.width, 0, dst.width),
            std::clamp(area.y, 0, dst.height), std::clamp(area.y + area.height, 0, dst.height)};
}
}  // namespace

// Rounds down: with area.y = 10, height 360 and srcHeight 180, output row 13 shows 3 * 180 / 360 =
// source row 1. Rows outside the area clamp to the first or last source row, so srcHeight must be
// at least 1.
int SourceRow(const GameArea& area, int srcHeight, int y) {
    if (area.height <= 0) return 0;
    return std::clamp(static_cast<int>(static_cast<long long>(y - area.y) * srcHeight / area.height), 0,
                      srcHeight - 1);
}

void FillBars(const PixelView& dst, const GameArea& area) {
    if (!dst.pixels) return;
    const Span s = Inside(dst, area);
    for (int y = 0; y < dst.height; ++y) {
        std::uint32_t* row = Row(dst, y);
        // Rows above or below the area are black from edge to edge, as is every row when no column
        // of the area is visible.
        if (y < s.y0 || y >= s.y1 || s.x1 <= s.x0) {
            std::fill(row, row + dst.width, kBlack);
        } else {
            std::fill(row, row + s.x0, kBlack);
            std::fill(row + s.x1, row + dst.width, kBlack);
        }
    }
}

void UpscaleRows(const PixelView& src, const PixelView& dst, const GameArea& area,
                 const std::vector<std::uint8_t>& rows) {
    if (!src.pixels || !dst.pixels || src.width <= 0 || src.height <= 0) return;
    const Span s = Inside(dst, area);
    if (s.x1 <= s.x0 || s.y1 <= s.y0) return;
    // A row past the end of the flags counts as not wanted, so a short vector is never read out of
    // bounds.
    auto wanted = [&](int y) { return static_cast<size_t>(y) < rows.size() && rows[static_cast<size_t>(y)]; };
    // 320x180 into 1280x720 gives k = 4 and the fast path. A width of 1300 also gives k = 4, but 4
    // * 320 is not 1300, so the column lookup is used. Sideways clipping rules the fast path out
    // too, since it writes full-width rows; clipping at top or bottom is handled by the loop
    // bounds.
    const int k = area.width / src.width;
    const bool whole = area.width == k * src.width && area.height == k * src.height && s.x0 == area.x &&
                       s.x1 == area.x + area.width;
    if (whole) {
        // Each source row is widened once, into the first output row that
        // wants it, and copied whole into the others.
        for (int sy = 0; sy < src.height; ++sy) {
            const std::uint32_t* first = nullptr;
            for (int y = std::max(area.y + sy * k, s.y0); y < std::min(area.y + (sy + 1) * k, s.y1); ++y) {
                if (!wanted(y)) continue;
                std::uint32_t* out = Row(dst, y) + s.x0;
                if (first) {
                    std::memcpy(out, first, static_cast<size_t>(area.width) * 4);
                } else {
                    WidenRowBy(k, Row(src, sy), out, src.width);
                    first = out;
                }
            }
        }
        return;
    }
    // Any other size: each output column looks its source column up.
    std::vector<int> columns(static_cast<size_t>(s.x1 - s.x0));
    // The table is the same for every row, so the division runs once per column: 250 pixels into a
    // 500 wide area, a 320 wide source gives column 160.
    for (int x = s.x0; x < s.x1; ++x)
        columns[static_cast<size_t>(x - s.x0)] = std::min(
            src.width - 1, static_cast<int>(static_cast<long long>(x - area.x) * src.width / area.width));
    for (int y = s.y0; y < s.y1; ++y) {
        if (!wanted(y)) continue;
        const std::uint32_t* in = Row(src, SourceRow(area, src.height, y));
        std::uint32_t* out = Row(dst, y) + s.x0;
        for (size_t i = 0; i < columns.size(); ++i) out[i] = in[columns[i]];
    }
}

void UpscaleInto(const PixelView& src, const PixelView& dst, const GameArea& area) {
    if (!src.pixels || !dst.pixels || src.width <= 0 || src.height <= 0) return;
    FillBars(dst, area);
    UpscaleRows(src, dst, area, std::vector<std::uint8_t>(static_cast<size_t>(dst.height), 1));
}

// Marks add up over several calls until the next Draw. Cover(-5, 20) marks rows 0 to 19; an empty
// range does nothing. Rows below the window may be marked, as Draw reads only those inside the
// area.
void ChangedRows::Cover(int y0, int y1) {
    y0 = std::max(y0, 0);
    if (y1 <= y0) return;
    if (covered_.size() < static_cast<size_t>(y1)) covered_.resize(static_cast<size_t>(y1));
    std::fill(covered_.begin() + y0, covered_.begin() + y1, std::uint8_t{1});
}

std::vector<RowSpan> ChangedRows::Draw(const PixelView& src, const PixelView& dst, const GameArea& area,
                                       bool full) {
    std::vector<RowSpan> spans;
    // With nothing to draw, this frame's marks are dropped, while shown_ and coveredBefore_ stay
    // for the next frame that can be drawn.
    if (!src.pixels || !dst.pixels || src.width <= 0 || src.height <= 0 || dst.height <= 0) {
        covered_.clear();
        return spans;
    }
    const auto srcW = static_cast<size_t>(src.width), srcH = static_cast<size_t>(src.height);
    // A copy of another size cannot be compared row by row. Only the source size is watched here;
    // a changed `dst` or area must come in through `full`.
    if (shownWidth_ != src.width || shownHeight_ != src.height) {
        full = true;
        shown_.assign(srcW * srcH, 0);
        shownWidth_ = src.width;
        shownHeight_ = src.height;
    }
    const auto outH = static_cast<size_t>(dst.height);
    rows_.assign(outH, full ? 1 : 0);
    if (full) {
        FillBars(dst, area);
    } else {
        changed_.assign(srcH, 0);
        bool any = false;
        for (size_t sy = 0; sy < srcH; ++sy) {
            const std::uint32_t* now = Row(src, static_cast<int>(sy));
            changed_[sy] = std::memcmp(now, shown_.data() + sy * srcW, srcW * 4) != 0;
            any = any || changed_[sy];
        }
        // Walks output rows, not source rows, because one source row may fill several of them.
        // SourceRow agrees with the mapping in UpscaleRows, so the flagged rows are those that
        // show a changed source row.
        const Span s = Inside(dst, area);
        if (any)
            for (int y = s.y0; y < s.y1; ++y)
                if (changed_[static_cast<size_t>(SourceRow(area, src.height, y))])
                    rows_[static_cast<size_t>(y)] = 1;
        // What the interface drew at output resolution, now or last frame.
        for (const auto* marks : {&covered_, &coveredBefore_})
            for (size_t y = static_cast<size_t>(s.y0); y < std::min(marks->size(), static_cast<size_t>(s.y1));
                 ++y)
                if ((*marks)[y]) rows_[y] = 1;
    }
    // `full` is tested first because changed_ is not filled in on a full frame.
    for (size_t sy = 0; sy < srcH; ++sy)
        if (full || changed_[sy])
            std::memcpy(shown_.data() + sy * srcW, Row(src, static_cast<int>(sy)), srcW * 4);
    UpscaleRows(src, dst, area, rows_);
    // Joins neighbouring flags into runs: 0 1 1 0 1 gives {1, 2} and {4, 1}. A full frame gives
    // one run over the whole height.
    for (size_t y = 0; y < outH;) {
        if (!rows_[y]) {
            ++y;
            continue;
        }
        size_t end = y;
        while (end < outH && rows_[end]) ++end;
        spans.push_back({static_cast<int>(y), static_cast<int>(end - y)});
        y = end;
    }
    // This frame's marks become last frame's, so the next Draw restores the rows under them even
    // if nothing covers them again.
    coveredBefore_.swap(covered_);
    covered_.clear();
    return spans;
}

}  // namespace engine
