/*
 * Composites and transforms pictures: flips, scaling and turns return a new image and leave the
 * source alone, while Stamp changes its target in place, passing each source pixel to blend, which
 * clips at the edges.
 */
#include "Image.h"

namespace pixelart {

void Image::blend(int x, int y, Color c) {
    if (!contains(x, y) || c.a == 0) return;
    Color& d = pixels_[index(x, y)];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    // da is the share the old pixel keeps: sa 128 over an opaque pixel gives da 127 and oa 255. oa
    // cannot be zero, since c.a is not, and adding oa / 2 rounds to nearest.
    const int sa = c.a, da = d.a * (255 - sa) / 255;
    const int oa = sa + da;
    auto mix = [&](int s, int t) { return static_cast<std::uint8_t>((s * sa + t * da + oa / 2) / oa); };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(oa)};
}

Image FlipHorizontal(const Image& src) {
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) out.set(src.width() - 1 - x, y, src.at(x, y));
    return out;
}

Image ScaleUp(const Image& src, int factor) {
    Image out(src.width() * factor, src.height() * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, src.at(x / factor, y / factor));
    return out;
}

Image Rotate(const Image& src, bool cw) {
    Image out(src.height(), src.width());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            // Clockwise with height 3, source (0, 0) lands at (2, 0), the top-right corner.
            if (cw)
                out.set(src.height() - 1 - y, x, src.at(x, y));
            else
                out.set(y, src.width() - 1 - x, src.at(x, y));
        }
    return out;
}

void Stamp(Image& dst, const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) dst.blend(x + sx, y + sy, src.at(sx, sy));
}

}  // namespace pixelart
