// Drawn pictures: larger art (event pictures, panels, the title) is built
// from shapes and stamped frames, which keeps its source short and editable.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ArtParser.h"

namespace pixelart {

namespace {

void FillRect(Image& img, Color c, int x, int y, int w, int h) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) img.set(xx, yy, c);
}

void Line(Image& img, Color c, int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        img.set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Ellipse(Image& img, Color c, int cx, int cy, int rx, int ry) {
    // A little slack rounds the outline the way one would draw it by hand
    // (a radius-1 disc is a plus, not a square).
    const float ax = rx + 0.4f, ay = ry + 0.4f;
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            const float nx = (x - cx) / ax, ny = (y - cy) / ay;
            if (nx * nx + ny * ny <= 1.0f) img.set(x, y, c);
        }
}

// Even-odd fill sampled at pixel centres, with the outline itself drawn so
// thin shapes do not vanish.
void Polygon(Image& img, Color c, const std::vector<std::pair<int, int>>& pts) {
    int minY = pts[0].second, maxY = pts[0].second;
    for (auto& p : pts) minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    for (int y = minY; y <= maxY; ++y) {
        const float cy = y + 0.5f;
        std::vector<float> xs;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            auto [x0, y0] = pts[i];
            auto [x1, y1] = pts[(i + 1) % pts.size()];
            const float fy0 = y0 + 0.5f, fy1 = y1 + 0.5f;
            if ((cy >= fy0 && cy < fy1) || (cy >= fy1 && cy < fy0))
                xs.push_back(x0 + 0.5f + (cy - fy0) * (x1 - x0) / (fy1 - fy0));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); x + 0.5f < xs[i + 1]; ++x) img.set(x, y, c);
    }
    for (std::size_t i = 0; i < pts.size(); ++i) {
        auto [x0, y0] = pts[i];
        auto [x1, y1] = pts[(i + 1) % pts.size()];
        Line(img, c, x0, y0, x1, y1);
    }
}

}  // namespace

Image ArtParser::DrawCanvas(int width, int height) {
    Image img(width, height);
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
            FillRect(img, ColorOf(t[1]), 0, 0, width, height);
        } else if (cmd == "rect" || cmd == "outline" || cmd == "dither") {
            ExpectCount(r_, t, 6, "rect|outline|dither <colour> <x> <y> <w> <h>");
            const Color c = ColorOf(t[1]);
            const int x = num(t[2], "x"), y = num(t[3], "y"), w = num(t[4], "width"), h = num(t[5], "height");
            if (w <= 0 || h <= 0) r_.fail("width and height must be above 0");
            if (cmd == "rect") {
                FillRect(img, c, x, y, w, h);
            } else if (cmd == "outline") {
                FillRect(img, c, x, y, w, 1);
                FillRect(img, c, x, y + h - 1, w, 1);
                FillRect(img, c, x, y, 1, h);
                FillRect(img, c, x + w - 1, y, 1, h);
            } else {
                for (int yy = y; yy < y + h; ++yy)
                    for (int xx = x; xx < x + w; ++xx)
                        if ((xx + yy) % 2 == 0) img.set(xx, yy, c);
            }
        } else if (cmd == "line") {
            ExpectCount(r_, t, 6, "line <colour> <x0> <y0> <x1> <y1>");
            Line(img, ColorOf(t[1]), num(t[2], "x0"), num(t[3], "y0"), num(t[4], "x1"), num(t[5], "y1"));
        } else if (cmd == "ellipse") {
            ExpectCount(r_, t, 6, "ellipse <colour> <cx> <cy> <rx> <ry>");
            const int rx = num(t[4], "rx"), ry = num(t[5], "ry");
            if (rx < 0 || ry < 0) r_.fail("radii must not be negative");
            Ellipse(img, ColorOf(t[1]), num(t[2], "cx"), num(t[3], "cy"), rx, ry);
        } else if (cmd == "polygon") {
            if (t.size() < 8 || t.size() % 2 != 0)
                r_.fail("expected \"polygon <colour> <x0> <y0> <x1> <y1> <x2> <y2> ...\" (three corners or more)");
            std::vector<std::pair<int, int>> pts;
            for (std::size_t i = 2; i < t.size(); i += 2) pts.emplace_back(num(t[i], "x"), num(t[i + 1], "y"));
            Polygon(img, ColorOf(t[1]), pts);
        } else if (cmd == "stamp") {
            if (t.size() != 4 && !(t.size() == 5 && t[4] == "flip"))
                r_.fail("expected \"stamp <frame> <x> <y> [flip]\"");
            const Frame& src = FrameNamed(t[1]);
            Stamp(img, t.size() == 5 ? FlipHorizontal(src.image) : src.image, num(t[2], "x"), num(t[3], "y"));
        } else if (cmd == "rows") {
            ExpectCount(r_, t, 3, "rows <x> <y>");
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
