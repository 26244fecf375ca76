// Drawn pictures: larger art (event pictures, panels, the title) is built
// from shapes and stamped frames, which keeps its source short and editable.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ArtParser.h"

namespace pixelart {

namespace {

// Puts one colour down: replacing what is there, or laid over it (for
// see-through light and shadow).
struct Pen {
    // Refers to the image without owning it, so a pen must not outlive the picture it draws on.
    Image& img;
    bool blend;
    void set(int x, int y, Color c) const {
        if (blend)
            img.blend(x, y, c);
        else
            img.set(x, y, c);
    }
};

// The right and bottom edges are exclusive, and a width or height of 0 draws nothing.
void FillRect(const Pen& img, Color c, int x, int y, int w, int h) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) img.set(xx, yy, c);
}

// Bresenham's line with both ends included. From (0, 0) to (3, 1) it sets (0, 0), (1, 0), (2, 1)
// and (3, 1). If both ends are the same point, it sets that one pixel and stops.
void Line(const Pen& img, Color c, int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        img.set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Taken once per step so that both tests below judge the same error value. Both may pass,
        // which gives a diagonal step.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Ellipse(const Pen& img, Color c, int cx, int cy, int rx, int ry) {
    // A little slack rounds the outline the way one would draw it by hand
    // (a radius-1 disc is a plus, not a square).
    const float ax = rx + 0.4f, ay = ry + 0.4f;
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            // With radius 1 the divisor is 1.4, so a direct neighbour scores about 0.51 and is
            // drawn, while a corner scores about 1.02 and is not. The slack also keeps a radius of
            // 0 from dividing by zero.
            const float nx = (x - cx) / ax, ny = (y - cy) / ay;
            if (nx * nx + ny * ny <= 1.0f) img.set(x, y, c);
        }
}

// Even-odd fill sampled at pixel centres, with the outline itself drawn so
// thin shapes do not vanish.
void Polygon(const Pen& img, Color c, const std::vector<std::pair<int, int>>& pts) {
    // The shape is gathered first so that a pixel on both the fill and the
    // outline is put down once, which matters when laying over.
    Image mask(img.img.width(), img.img.height());
    // The mask's colour is not seen in the picture; just its alpha is tested at the end.
    const Color on{255, 255, 255, 255};
    // Needs at least one point. DrawCanvas asks for three corners before it calls this.
    int minY = pts[0].second, maxY = pts[0].second;
    for (auto& p : pts) minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    for (int y = minY; y <= maxY; ++y) {
        const float cy = y + 0.5f;
        std::vector<float> xs;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            auto [x0, y0] = pts[i];
            auto [x1, y1] = pts[(i + 1) % pts.size()];
            // Corners lie at pixel centres, so a scan row can pass exactly through them. The test
            // below counts an edge's lower y but not its upper one, so a corner where the outline
            // carries on in the same direction is crossed once. Horizontal edges are left out,
            // which also keeps the division from having a zero divisor.
            const float fy0 = y0 + 0.5f, fy1 = y1 + 0.5f;
            if ((cy >= fy0 && cy < fy1) || (cy >= fy1 && cy < fy0))
                xs.push_back(x0 + 0.5f + (cy - fy0) * (x1 - x0) / (fy1 - fy0));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings are taken in pairs, from entering to leaving the shape. With crossings at 2.5
        // and 5.5, pixels 2, 3 and 4 are set; pixel 5 has its centre on the right-hand crossing
        // and is left to the outline.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); x + 0.5f < xs[i + 1]; ++x)
                mask.set(x, y, on);
    }
    // The modulo joins the last corner back to the first, so the source need not repeat it.
    for (std::size_t i = 0; i < pts.size(); ++i) {
        auto [x0, y0] = pts[i];
        auto [x1, y1] = pts[(i + 1) % pts.size()];
        Line(Pen{mask, false}, on, x0, y0, x1, y1);
    }
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y).a) img.set(x, y, c);
}

}  // namespace

Image ArtParser::DrawCanvas(int width, int height) {
    Image img(width, height);
    // Each canvas starts out replacing pixels, whatever mode an earlier canvas ended in.
    bool blend = false;
    // Made afresh for each command, because a pen copies the mode at the time it is created.
    auto pen = [&] { return Pen{img, blend}; };
    auto num = [&](const std::string& s, const char* what) { return ParseInt(r_, s, what); };
    while (true) {
        if (r_.done()) r_.fail("canvas has no \"end\"");
        const std::string& line = r_.take();
        if (IsBlankOrComment(line)) continue;
        auto t = Tokens(line);
        const std::string& cmd = t[0];
        if (cmd == "end") {
            ExpectCount(r_, t, 1, "end");
            break;
        } else if (cmd == "fill") {
            ExpectCount(r_, t, 2, "fill <colour>");
            FillRect(pen(), ColorOf(t[1]), 0, 0, width, height);
        } else if (cmd == "rect" || cmd == "outline" || cmd == "dither") {
            ExpectCount(r_, t, 6, "rect|outline|dither <colour> <x> <y> <w> <h>");
            const Color c = ColorOf(t[1]);
            const Pen p = pen();
            const int x = num(t[2], "x"), y = num(t[3], "y"), w = num(t[4], "width"), h = num(t[5], "height");
            if (w <= 0 || h <= 0) r_.fail("width and height must be above 0");
            if (cmd == "rect") {
                FillRect(p, c, x, y, w, h);
            } else if (cmd == "outline") {
                // The sides leave out the corners already drawn, so blending lays each pixel down
                // once. A 4 by 3 outline sets 4 pixels on top, 4 at the bottom and 1 on each side,
                // 10 in all. The conditions keep outlines one pixel high or wide from being drawn
                // over themselves.
                FillRect(p, c, x, y, w, 1);
                if (h > 1) FillRect(p, c, x, y + h - 1, w, 1);
                if (h > 2) {
                    FillRect(p, c, x, y + 1, 1, h - 2);
                    if (w > 1) FillRect(p, c, x + w - 1, y + 1, 1, h - 2);
                }
            } else {
                // The pattern follows canvas coordinates and not the rectangle's corner, so
                // neighbouring dithered areas join without a seam.
                for (int yy = y; yy < y + h; ++yy)
                    for (int xx = x; xx < x + w; ++xx)
                        if ((xx + yy) % 2 == 0) p.set(xx, yy, c);
            }
        } else if (cmd == "line") {
            ExpectCount(r_, t, 6, "line <colour> <x0> <y0> <x1> <y1>");
            Line(pen(), ColorOf(t[1]), num(t[2], "x0"), num(t[3], "y0"), num(t[4], "x1"), num(t[5], "y1"));
        } else if (cmd == "ellipse") {
            ExpectCount(r_, t, 6, "ellipse <colour> <cx> <cy> <rx> <ry>");
            const int rx = num(t[4], "rx"), ry = num(t[5], "ry");
            // Zero is allowed: one zero radius gives a straight line, and two give a single pixel.
            if (rx < 0 || ry < 0) r_.fail("radii must not be negative");
            Ellipse(pen(), ColorOf(t[1]), num(t[2], "cx"), num(t[3], "cy"), rx, ry);
        } else if (cmd == "polygon") {
            // The command and the colour are two tokens and each corner adds two more, so the
            // count is even, and 8 tokens make three corners.
            if (t.size() < 8 || t.size() % 2 != 0)
                r_.fail(
                    "expected \"polygon <colour> <x0> <y0> <x1> <y1> <x2> <y2> ...\" (three corners or "
                    "more)");
            std::vector<std::pair<int, int>> pts;
            for (std::size_t i = 2; i < t.size(); i += 2)
                pts.emplace_back(num(t[i], "x"), num(t[i + 1], "y"));
            Polygon(pen(), ColorOf(t[1]), pts);
        } else if (cmd == "mode") {
            if (t.size() != 2 || (t[1] != "set" && t[1] != "blend"))
                r_.fail("expected \"mode set\" or \"mode blend\"");
            blend = t[1] == "blend";
        } else if (cmd == "stamp") {
            if (t.size() != 4 && !(t.size() == 5 && t[4] == "flip"))
                r_.fail("expected \"stamp <frame> <x> <y> [flip]\"");
            // The canvas being drawn is not in the list yet, so it cannot stamp itself. No frame
            // is added while it is drawn, so the reference holds.
            const Frame& src = FrameNamed(t[1]);
            // Goes straight to the image and not through a pen, so "mode blend" has no effect on
            // stamps or on "rows".
            Stamp(img, t.size() == 5 ? FlipHorizontal(src.image) : src.image, num(t[2], "x"), num(t[3], "y"));
        } else if (cmd == "rows") {
            ExpectCount(r_, t, 3, "rows <x> <y>");
            // The position is parsed before the rows are read, so a bad number is reported at this
            // command's own line.
            const int x = num(t[1], "x"), y = num(t[2], "y");
            // Transparent characters leave what is underneath, like a stamp.
            Stamp(img, ReadRows("rows"), x, y);
        } else {
            r_.fail("unknown canvas command \"" + cmd + "\"");
        }
    }
    return img;
}

}  // namespace pixelart
