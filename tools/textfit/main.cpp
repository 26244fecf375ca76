// Measures texts the way a label lays them out in the game, for the text
// checks of the translators' files:
//   tool_textfit ASSETS_DIR < lines
// Each input line is FONT<TAB>SIZE<TAB>WIDTH<TAB>HEIGHT<TAB>TEXT: a font name
// from fonts.json, the label's font size and box in canvas units (the
// 320x180 screen), and the text, where "$" starts a new line as everywhere in
// the game. Each output line is "LINES WIDEST FITS" and then, after a tab
// each, every line's byte range in the text as BEGIN:END: how many lines the
// text wraps to in that box, the widest line in canvas units, 1 when it stays
// inside the box (0 when it runs out at the bottom), and where each line
// starts and ends (a "$" counts as one byte). Measured on the
// 1280x720 screen, four pixels to a canvas unit. Exit code 2 on a malformed
// input line or when no font can be opened.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/sdl/Fonts.h"

namespace {

constexpr float kScale = 4.f;

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t tab = line.find('\t', start);
        if (tab == std::string::npos) return {};
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    out.push_back(line.substr(start));
    return out;
}

bool ToFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && out > 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tool_textfit ASSETS_DIR < lines\n");
        return 2;
    }
    engine::Fonts fonts{std::filesystem::path(argv[1])};
    std::string line;
    int lineNo = 0;
    while (std::getline(std::cin, line)) {
        ++lineNo;
        auto f = SplitTabs(line);
        float size = 0, width = 0, height = 0;
        if (f.size() != 5 || !ToFloat(f[1], size) || !ToFloat(f[2], width) || !ToFloat(f[3], height)) {
            std::fprintf(stderr, "tool_textfit: line %d: expected FONT SIZE WIDTH HEIGHT TEXT between tabs\n",
                         lineNo);
            return 2;
        }
        TTF_Font* font = fonts.Get(f[0], static_cast<int>(std::lround(size * kScale)));
        if (!font) {
            std::fprintf(stderr, "tool_textfit: cannot open the font \"%s\"\n", f[0].c_str());
            return 2;
        }
        std::string text = f[4];
        for (char& c : text)
            if (c == '$') c = '\n';
        float lineHeight = std::round(static_cast<float>(TTF_FontLineSkip(font)));
        auto layout = engine::LayoutText(text, width * kScale, lineHeight,
                                         [&](char32_t c) { return fonts.Advance(font, c); });
        bool fits = layout.height <= height * kScale + 0.5f && layout.width <= width * kScale + 0.5f;
        std::printf("%zu %g %d", layout.lines.size(), layout.width / kScale, fits ? 1 : 0);
        for (const auto& l : layout.lines) std::printf("\t%zu:%zu", l.begin, l.end);
        std::printf("\n");
    }
    return 0;
}
