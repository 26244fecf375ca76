#pragma once
// The state of one art file being read: its palette so far, the frames
// defined so far (later statements may stamp, flip or recolour them) and the
// metadata defaults that new frames take.
#include <set>

#include "Reader.h"

namespace pixelart {

class ArtParser {
public:
    ArtParser(std::string_view text, const std::string& file, const PaletteSource& palettes);
    std::vector<Frame> Run();

    // Shared with the canvas commands.
    Reader& reader() { return r_; }
    Color ColorOf(const std::string& token) const;
    const Frame& FrameNamed(const std::string& name) const;
    // Rows up to a line "end"; the first row fixes the width.
    Image ReadRows(const std::string& what);
    Image DrawCanvas(int width, int height);

private:
    void Use(const std::vector<std::string>& t);
    void LocalColor(const std::vector<std::string>& t);
    void Pivot(const std::vector<std::string>& t);
    void PixelsPerUnit(const std::vector<std::string>& t);
    void Derive(const std::vector<std::string>& t);
    void CheckFree(const std::string& name) const;
    Frame& Add(const std::string& name, Image image);

    Reader r_;
    const PaletteSource& palettes_;
    Palette palette_;
    std::map<char, std::string> origin_;  // which palette a key came from
    std::set<char> local_;
    std::vector<Frame> frames_;
    std::optional<std::array<float, 2>> pivot_;
    std::optional<int> ppu_;
};

}  // namespace pixelart
