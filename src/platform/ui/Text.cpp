/*
 * Draws a label by turning its fields into a TextStyle in screen pixels and handing it to the
 * painter, skipping empty or fully transparent text.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/Reflect.h"

namespace engine {

namespace {
// Values run row by row, three columns to a row; Draw() finds the column from them by remainder.
[[maybe_unused]] const bool g_anchorNames = [] {
    EnumNames::Register<TextAnchor>({{"UpperLeft", 0},
                                     {"UpperCenter", 1},
                                     {"UpperRight", 2},
                                     {"MiddleLeft", 3},
                                     {"MiddleCenter", 4},
                                     {"MiddleRight", 5},
                                     {"LowerLeft", 6},
                                     {"LowerCenter", 7},
                                     {"LowerRight", 8}});
    return true;
}();
}  // namespace

TextStyle Text::StyleAt(Vector2 scale) const {
    TextStyle s;
    s.font = font;
    // Only the vertical scale counts, and its sign is dropped. Size 4 at scale 4 gives 16 pixels;
    // anything that rounds to 0 becomes 1.
    s.size = std::max(1, static_cast<int>(std::lround(fontSize * std::fabs(scale.y))));
    s.color = DrawColor();
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    return s;
}

void Text::Draw(Painter& painter, Rect rect, Vector2 scale) {
    if (text.empty()) return;
    TextStyle s = StyleAt(scale);
    if (s.color.a <= 0) return;
    const bool fromLeft = static_cast<int>(alignment) % 3 == 0;
    // Used only while `text` is a strictly shorter prefix, so a wholeText left from another
    // sentence is ignored. `shown` counts bytes, not letters: "Hel" of "Hello" gives 3.
    if (!fromLeft && text.size() < wholeText.size() && wholeText.compare(0, text.size(), text) == 0) {
        s.shown = text.size();
        painter.DrawText(wholeText, rect, s);
        return;
    }
    painter.DrawText(text, rect, s);
}

ENGINE_REGISTER(Text, Graphic,
                .Field("text", &Text::text)
                    .Field("font", &Text::font)
                    .Field("fontSize", &Text::fontSize)
                    .Field("alignment", &Text::alignment)
                    .Field("wrap", &Text::wrap)
                    .Field("lineSpacing", &Text::lineSpacing))

}  // namespace engine
