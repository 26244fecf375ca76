#include "platform/render/TextLayout.h"

namespace engine {

char32_t NextCodepoint(std::string_view s, size_t& pos) {
    auto b = static_cast<unsigned char>(s[pos]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    ++pos;
    if (extra == 0) return b;
    if (extra < 0) return U'\uFFFD';
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A cut character reads as one replacement, and the byte that cut it starts the next.
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (static_cast<unsigned char>(s[pos]) & 0x3F);
        ++pos;
    }
    return c;
}

bool BreaksAnywhere(char32_t c) {
    // Hangul is left out: Korean is written with spaces and breaks at them.
    return (c >= 0x2E80 && c <= 0x303F) ||                                  // CJK radicals, punctuation
           (c >= 0x3040 && c <= 0x30FF) ||                                  // kana
           (c >= 0x3100 && c <= 0x312F) ||                                  // bopomofo
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||                                  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF);                                    // full-width forms
}

bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！ー）」』】〉》〕］｝〙〗～…‥ゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U".,!?:;)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〈《〔［｛〘〖([{¿¡";
    return kOpening.find(c) != std::u32string_view::npos;
}

TextLayoutResult LayoutText(std::string_view s, float wrapWidth, float lineHeight,
                            const std::function<float(char32_t)>& advance) {
    TextLayoutResult out;
    if (s.empty()) return out;
    size_t pos = 0;
    bool wrapped = false;  // the line starts after a wrap: its leading spaces go
    while (true) {
        if (wrapped)
            while (pos < s.size() && s[pos] == ' ') ++pos;
        TextLine line{pos, pos, 0};
        // The last place this line may end, and where the next one would start.
        size_t breakEnd = 0, breakNext = 0;
        float breakWidth = 0;
        bool haveBreak = false;
        bool ended = false, hardEnd = false;
        size_t i = pos;
        float width = 0;
        char32_t prev = 0;  // the character before this one on the line
        while (i < s.size()) {
            size_t at = i;
            char32_t c = NextCodepoint(s, i);
            if (c == U'\n') {
                line.end = at;
                line.width = width;
                pos = i;
                ended = hardEnd = true;
                break;
            }
            if (c == U'\r') continue;
            float a = advance(c);
            // Between two characters of a script without spaces the line may
            // break, unless the break would start a line with closing
            // punctuation or end one with an opening bracket.
            bool canBreakBefore = prev != 0 && prev != U' ' && c != U' ' &&
                                  (BreaksAnywhere(prev) || BreaksAnywhere(c)) && !NoLineEnd(prev) &&
                                  !NoLineStart(c);
            if (wrapWidth > 0 && width + a > wrapWidth && at > line.begin) {
                if (c == U' ') {
                    line.end = at;
                    line.width = width;
                    pos = i;
                } else if (canBreakBefore || !haveBreak) {
                    // Before this character: the script allows it, or an overlong word needs it.
                    line.end = at;
                    line.width = width;
                    pos = at;
                } else {
                    line.end = breakEnd;
                    line.width = breakWidth;
                    pos = breakNext;
                }
                ended = true;
                break;
            }
            if (c == U' ') {
                haveBreak = true;
                breakEnd = at;
                breakWidth = width;
                breakNext = i;
            } else if (canBreakBefore) {
                haveBreak = true;
                breakEnd = at;
                breakWidth = width;
                breakNext = at;
            }
            width += a;
            prev = c;
        }
        if (!ended) {
            line.end = s.size();
            line.width = width;
            pos = s.size();
        }
        // Spaces before a wrap do not count toward the line's width.
        while (!hardEnd && ended && line.end > line.begin && s[line.end - 1] == ' ') {
            line.end -= 1;
            line.width -= advance(U' ');
        }
        out.lines.push_back(line);
        if (line.width > out.width) out.width = line.width;
        wrapped = ended && !hardEnd;
        if (!ended) break;
        if (pos >= s.size() && !hardEnd) break;
        if (pos >= s.size() && hardEnd) {
            out.lines.push_back({pos, pos, 0});  // text ending in "\n" has an empty last line
            break;
        }
    }
    out.height = static_cast<float>(out.lines.size()) * lineHeight;
    return out;
}

}  // namespace engine
