#pragma once
// The picture model of the pixel-art tool: straight (not premultiplied) RGBA,
// rows from the top, as the PNG is written.
#include <cstdint>
#include <vector>

namespace pixelart {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kTransparent{0, 0, 0, 0};

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Color at(int x, int y) const { return pixels_[index(x, y)]; }
    // Writes that fall outside are dropped, so shapes may overhang the edges.
    void set(int x, int y, Color c) {
        if (contains(x, y)) pixels_[index(x, y)] = c;
    }
    // Source-over compositing, used when one picture is stamped onto another.
    void blend(int x, int y, Color c);
    const std::vector<Color>& pixels() const { return pixels_; }
    bool operator==(const Image&) const = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    int width_ = 0, height_ = 0;
    std::vector<Color> pixels_;
};

Image FlipHorizontal(const Image& src);
Image ScaleUp(const Image& src, int factor);
// A quarter turn; clockwise when cw, else counter-clockwise.
Image Rotate(const Image& src, bool cw);
void Stamp(Image& dst, const Image& src, int x, int y);

}  // namespace pixelart
