#pragma once
// Text pixel maps: palettes, frames of rows, drawn canvases and derived
// frames (flipped, scaled, recoloured). The format is described in docs/art.md.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Image.h"

namespace pixelart {

// Bad content: names the file and the 1-based line at fault.
class ParseError : public std::runtime_error {
public:
    ParseError(std::string file, int line, const std::string& what);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

struct Frame {
    std::string name;
    Image image;
    std::optional<std::array<float, 2>> pivot;  // 0..1 from the bottom-left
    std::optional<int> pixelsPerUnit;
    int line = 0;  // where it was defined
};

using Palette = std::map<char, Color>;

// A shared palette's file path and text, looked up by name; nullopt when
// there is no such palette.
struct PaletteFile {
    std::string path;
    std::string text;
};
using PaletteSource = std::function<std::optional<PaletteFile>(const std::string& name)>;

Palette ParsePalette(std::string_view text, const std::string& file);
std::vector<Frame> ParseArt(std::string_view text, const std::string& file, const PaletteSource& palettes);

// Reads palettes from <folder>/<name>.pal.
PaletteSource PaletteFolder(std::string folder);

}  // namespace pixelart
