// Drawn pictures: larger art (event pictures, panels, the title) is built
// from shapes and stamped frames, which keeps its source short and editable.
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
    // Half a pixel of slack rounds the outline the way one would draw it by hand.
    const float ax = rx + 0.5f, ay = ry + 0.5f;
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            const float nx = (x - cx) / ax, ny = (y - cy) / ay;
            if (nx * nx + ny * ny <= 1.0f) img.set(x, y, c);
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
