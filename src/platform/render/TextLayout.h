#pragma once
// Breaking text into lines: at "\n" always and, with a wrap width, where the
// next character would overflow. Japanese and Chinese text may break between
// any two characters, except before closing punctuation (。、」！？) and after
// an opening bracket (「（); Korean, English and Spanish break at spaces, and a
// word wider than the line is cut between characters. Widths come from a
// per-character advance so the same layout serves any font.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    size_t begin = 0;  // byte range in the text, spaces at a wrap excluded
    size_t end = 0;
    float width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0;   // the widest line
    float height = 0;  // lines × line height
};

// wrapWidth <= 0: no wrapping.
TextLayoutResult LayoutText(std::string_view utf8, float wrapWidth, float lineHeight,
                            const std::function<float(char32_t)>& advance);

// Characters of scripts written without spaces between words (kana, CJK
// ideographs and punctuation, full-width forms).
bool BreaksAnywhere(char32_t c);
// Punctuation that may not begin a line, and brackets that may not end one.
bool NoLineStart(char32_t c);
bool NoLineEnd(char32_t c);

// Decodes one UTF-8 character at `pos` and moves `pos` past it; a stray byte
// or a cut character reads as U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& pos);

}  // namespace engine
