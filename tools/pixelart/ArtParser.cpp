/*
 * Turns the text of an art file into a list of frames, in the order they are defined. Run takes
 * one statement at a time and hands it to the matching method, while frame and canvas bodies read
 * on from the same reader up to their "end". Order matters: palette, pivot and pixels-per-unit
 * statements change state that later frames take, and a colour or source frame has to be defined
 * above its use. Errors go through the reader's fail, and the code after each such call relies on
 * it not returning.
 */
#include "ArtParser.h"

#include <algorithm>

namespace pixelart {

// The palette source is kept by reference, so it has to outlive the parser. ParseArt meets this by
// using a temporary parser within a single call.
ArtParser::ArtParser(std::string_view text, const std::string& file, const PaletteSource& palettes)
    : r_(text, file), palettes_(palettes) {}

std::vector<Frame> ParseArt(std::string_view text, const std::string& file, const PaletteSource& palettes) {
    return ArtParser(text, file, palettes).Run();
}

std::vector<Frame> ArtParser::Run() {
    while (!r_.done()) {
        const std::string& line = r_.take();
        if (IsBlankOrComment(line)) continue;
        // Blank lines have been skipped already, so there is a first token to take as the command.
        auto t = Tokens(line);
        const std::string& cmd = t[0];
        if (cmd == "use") {
            Use(t);
        } else if (cmd == "color") {
            LocalColor(t);
        } else if (cmd == "pivot") {
            Pivot(t);
        } else if (cmd == "ppu") {
            PixelsPerUnit(t);
        } else if (cmd == "frame") {
            ExpectCount(r_, t, 2, "frame <name>");
            CheckName(r_, t[1], "frame name");
            // The name is checked before the body is read, so a duplicate is reported at the
            // frame's header and not at its end.
            CheckFree(t[1]);
            // Noted before the rows are read, because reading them moves the reader on. The frame
            // should record its header line, not the line of its "end".
            const int at = r_.line();
            Image image = ReadRows("frame \"" + t[1] + "\"");
            Add(t[1], std::move(image)).line = at;
        } else if (cmd == "canvas") {
            ExpectCount(r_, t, 4, "canvas <name> <width> <height>");
            CheckName(r_, t[1], "frame name");
            CheckFree(t[1]);
            const int w = ParseInt(r_, t[2], "width"), h = ParseInt(r_, t[3], "height");
            if (w <= 0 || h <= 0 || w > 4096 || h > 4096) r_.fail("canvas size must be between 1 and 4096");
            const int at = r_.line();
            Image image = DrawCanvas(w, h);
            Add(t[1], std::move(image)).line = at;
        } else if (cmd == "flip" || cmd == "scale" || cmd == "recolor" || cmd == "rotate" || cmd == "crop") {
            Derive(t);
        } else {
            r_.fail("unknown statement \"" + cmd + "\"");
        }
    }
    if (frames_.empty()) r_.fail("the file defines no frame");
    // Moves the frames out of the parser, so a parser is good for a single run.
    return std::move(frames_);
}

void ArtParser::Use(const std::vector<std::string>& t) {
    ExpectCount(r_, t, 2, "use <palette>");
    CheckName(r_, t[1], "palette name");
    // An empty function means no shared palettes at all. Calling it would throw
    // std::bad_function_call, so it is treated as a palette that was not found.
    auto found = palettes_ ? palettes_(t[1]) : std::nullopt;
    if (!found) r_.fail("no palette named \"" + t[1] + "\"");
    Palette shared = ParsePalette(found->text, found->path);
    for (auto [key, color] : shared) {
        auto it = palette_.find(key);
        // Two shared palettes may both define a key if they agree on its colour. If one gives 'r'
        // as #FF0000 and the other as #00FF00, the file is rejected, unless it defines 'r' itself.
        if (it != palette_.end() && !(it->second == color) && !local_.count(key))
            r_.fail(std::string("palette \"") + t[1] + "\" gives '" + key + "' another colour than \"" +
                    origin_[key] + "\"");
        if (local_.count(key)) continue;  // a local colour wins over any shared one
        palette_[key] = color;
        origin_[key] = t[1];
    }
}

// May come before or after a "use" with the same key: after it, the shared colour is overwritten
// here; before it, Use skips the key. Frames read earlier keep their pixels, which hold colours
// and not palette keys.
void ArtParser::LocalColor(const std::vector<std::string>& t) {
    ExpectCount(r_, t, 3, "color <character> #RRGGBB[AA]");
    if (t[1].size() != 1) r_.fail("palette key \"" + t[1] + "\" must be one character");
    const char key = t[1][0];
    if (key == '.') r_.fail("'.' always means transparent and cannot be given a colour");
    if (local_.count(key)) r_.fail(std::string("colour '") + key + "' is defined twice in this file");
    palette_[key] = ParseHexColor(r_, t[2]);
    origin_[key] = "this file";
    local_.insert(key);
}

// Sets the default for frames defined from here on; frames already added keep the pivot they were
// given.
void ArtParser::Pivot(const std::vector<std::string>& t) {
    if (t.size() == 2 && t[1] == "none") {
        pivot_.reset();
        return;
    }
    ExpectCount(r_, t, 3, "pivot <x> <y> or pivot none");
    std::array<float, 2> p{ParseFloat(r_, t[1], "pivot x"), ParseFloat(r_, t[2], "pivot y")};
    if (p[0] < 0 || p[0] > 1 || p[1] < 0 || p[1] > 1) r_.fail("pivot must lie within 0..1");
    pivot_ = p;
}

void ArtParser::PixelsPerUnit(const std::vector<std::string>& t) {
    ExpectCount(r_, t, 2, "ppu <pixels> or ppu none");
    if (t[1] == "none") {
        ppu_.reset();
        return;
    }
    const int n = ParseInt(r_, t[1], "pixels per unit");
    if (n <= 0) r_.fail("pixels per unit must be above 0");
    ppu_ = n;
}

void ArtParser::Derive(const std::vector<std::string>& t) {
    const std::string& cmd = t[0];
    if (t.size() < 3) r_.fail(cmd + " needs a new name and a source frame");
    CheckName(r_, t[1], "frame name");
    CheckFree(t[1]);
    // A reference into the frame list, which adding a frame may reallocate. The new frame is
    // therefore finished in a separate object, and the source is not read again after Add.
    const Frame& src = FrameNamed(t[2]);
    Frame made;
    // A derived frame takes its pivot and pixels per unit from its source, not from the defaults
    // in force at this line.
    made.pivot = src.pivot;
    made.pixelsPerUnit = src.pixelsPerUnit;
    if (cmd == "flip") {
        ExpectCount(r_, t, 3, "flip <new> <source>");
        made.image = FlipHorizontal(src.image);
        // Mirrors the pivot along with the picture: an x of 0.25 becomes 0.75, and y stays.
        if (made.pivot) (*made.pivot)[0] = 1.0f - (*made.pivot)[0];
    } else if (cmd == "scale") {
        ExpectCount(r_, t, 4, "scale <new> <source> <factor>");
        const int factor = ParseInt(r_, t[3], "scale factor");
        if (factor < 1 || factor > 16) r_.fail("scale factor must be between 1 and 16");
        made.image = ScaleUp(src.image, factor);
    } else if (cmd == "crop") {
        ExpectCount(r_, t, 7, "crop <new> <source> <x> <y> <w> <h>");
        const int x = ParseInt(r_, t[3], "x"), y = ParseInt(r_, t[4], "y");
        const int w = ParseInt(r_, t[5], "width"), h = ParseInt(r_, t[6], "height");
        // A piece may reach exactly to the edge. In a source 16 wide, x = 10 with a width of 6
        // fits, and a width of 7 does not.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > src.image.width() || y + h > src.image.height())
            r_.fail("crop " + t[3] + " " + t[4] + " " + t[5] + " " + t[6] + " does not lie within \"" + t[2] +
                    "\" (" + std::to_string(src.image.width()) + "x" + std::to_string(src.image.height()) +
                    ")");
        made.image = Image(w, h);
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx) made.image.set(xx, yy, src.image.at(x + xx, y + yy));
        made.pivot.reset();  // the source's pivot means nothing for a piece of it
    } else if (cmd == "rotate") {
        if (t.size() != 4 || (t[3] != "cw" && t[3] != "ccw"))
            r_.fail("expected \"rotate <new> <source> cw|ccw\"");
        const bool cw = t[3] == "cw";
        made.image = Rotate(src.image, cw);
        if (made.pivot) {
            const auto [u, v] = *made.pivot;
            // Pivots count from the bottom-left. Turning clockwise takes the bottom-left corner
            // (0, 0) to the top-left (0, 1), and turning the other way takes it to the
            // bottom-right (1, 0).
            made.pivot = cw ? std::array<float, 2>{v, 1.0f - u} : std::array<float, 2>{1.0f - v, u};
        }
    } else {
        if (t.size() < 4) r_.fail("expected \"recolor <new> <source> <from><to>...\"");
        made.image = src.image;
        std::vector<std::pair<Color, Color>> swaps;
        for (std::size_t i = 3; i < t.size(); ++i) {
            if (t[i].size() != 2)
                r_.fail("colour swap \"" + t[i] + "\" must be two characters, old then new");
            // Keys are turned into colours here, so pixels are matched by colour, and two keys
            // with the same colour are swapped alike. A '.' is accepted on either side: "a."
            // clears pixels and ".a" fills transparent ones.
            swaps.emplace_back(ColorOf(std::string(1, t[i][0])), ColorOf(std::string(1, t[i][1])));
        }
        // Every pixel is swapped at most once, so "ab ba" exchanges two colours.
        for (int y = 0; y < made.image.height(); ++y)
            for (int x = 0; x < made.image.width(); ++x)
                for (auto& [from, to] : swaps)
                    if (src.image.at(x, y) == from) {
                        // The test reads the source and the result goes to the copy, so with "ab
                        // bc" a pixel of colour a ends as b and not c. If two swaps start from the
                        // same colour, the first one listed wins.
                        made.image.set(x, y, to);
                        break;
                    }
    }
    const int at = r_.line();
    // Add fills in the current defaults, so the metadata taken from the source has to be written
    // over them afterwards.
    Frame& added = Add(t[1], std::move(made.image));
    added.pivot = made.pivot;
    added.pixelsPerUnit = made.pixelsPerUnit;
    added.line = at;
}

void ArtParser::CheckFree(const std::string& name) const {
    if (std::any_of(frames_.begin(), frames_.end(), [&](const Frame& f) { return f.name == name; }))
        r_.fail("frame \"" + name + "\" is defined twice");
}

// The returned reference holds until the next frame is added, since the vector may then move its
// contents.
Frame& ArtParser::Add(const std::string& name, Image image) {
    Frame f;
    f.name = name;
    f.image = std::move(image);
    f.pivot = pivot_;
    f.pixelsPerUnit = ppu_;
    frames_.push_back(std::move(f));
    return frames_.back();
}

// The '.' is answered before the palette is searched, so it works even in a file without any
// palette.
Color ArtParser::ColorOf(const std::string& token) const {
    if (token.size() != 1) r_.fail("colour \"" + token + "\" must be one palette character");
    if (token[0] == '.') return kTransparent;
    auto it = palette_.find(token[0]);
    if (it == palette_.end()) r_.fail(std::string("character '") + token[0] + "' is not in the palette");
    return it->second;
}

// Searches the finished frames. A frame is added after its picture is complete, so it cannot name
// itself as its source.
const Frame& ArtParser::FrameNamed(const std::string& name) const {
    for (const Frame& f : frames_)
        if (f.name == name) return f;
    r_.fail("no frame named \"" + name + "\" above this line");
}

Image ArtParser::ReadRows(const std::string& what) {
    std::vector<std::vector<Color>> rows;
    std::size_t width = 0;
    while (true) {
        if (r_.done()) r_.fail(what + " has no \"end\"");
        const std::string& line = r_.take();
        // Tested before anything else, so "end" closes the block even when the rows are three
        // pixels wide. Comments are not skipped in here: every other line is taken as pixels.
        if (line == "end") break;
        if (line.empty()) r_.fail(what + ": empty row (rows run up to a line \"end\")");
        if (rows.empty()) width = line.size();
        if (line.size() != width)
            r_.fail(what + ": row " + std::to_string(rows.size() + 1) + " is " + std::to_string(line.size()) +
                    (line.size() == 1 ? " pixel" : " pixels") + " wide, the first row is " +
                    std::to_string(width));
        std::vector<Color> row;
        // One character makes one pixel, and a character missing from the palette stops the parse.
        for (char c : line) row.push_back(ColorOf(std::string(1, c)));
        rows.push_back(std::move(row));
    }
    if (rows.empty()) r_.fail(what + " has no rows");
    // The image is made after all rows are in, because its height is not known until "end" is
    // reached.
    Image image(static_cast<int>(width), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < width; ++x)
            image.set(static_cast<int>(x), static_cast<int>(y), rows[y][x]);
    return image;
}

}  // namespace pixelart
