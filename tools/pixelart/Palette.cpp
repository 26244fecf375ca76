/*
 * Parses palette text into colours keyed by one character, and builds a lookup that loads palette
 * files by name from a folder. The first bad line throws, so a returned palette is never partial.
 */
#include <fstream>
#include <sstream>

#include "Reader.h"

namespace pixelart {

Palette ParsePalette(std::string_view text, const std::string& file) {
    Reader r(text, file);
    Palette palette;
    while (!r.done()) {
        const std::string& line = r.take();
        if (IsBlankOrComment(line)) continue;
        auto t = Tokens(line);
        ExpectCount(r, t, 2, "<character> #RRGGBB[AA]");
        if (t[0].size() != 1) r.fail("palette key \"" + t[0] + "\" must be one character");
        const char key = t[0][0];
        if (key == '.') r.fail("'.' always means transparent and cannot be given a colour");
        // Tested before the assignment below, which would otherwise silently replace the earlier
        // colour.
        if (palette.count(key)) r.fail(std::string("palette key '") + key + "' is defined twice");
        palette[key] = ParseHexColor(r, t[1]);
    }
    return palette;
}

PaletteSource PaletteFolder(std::string folder) {
    // The lambda owns its copy of folder, so it can outlive this call. A file that does not open
    // gives nullopt.
    return [folder = std::move(folder)](const std::string& name) -> std::optional<PaletteFile> {
        std::string path = folder + "/" + name + ".pal";
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return PaletteFile{path, text.str()};
    };
}

}  // namespace pixelart
