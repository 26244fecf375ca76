#pragma once
// A label: UTF-8 text with "\n" line breaks, drawn in its rect with the
// painter's fonts. `fontSize` is in local units, so it grows with the canvas
// scale: with the Unifont (16 pixels a line) a size of 4 draws 16-pixel
// glyphs at a scale factor of 4.
#include <string>

#include "platform/render/Painter.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    std::string font = "Unifont";
    float fontSize = 4;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the rect's width
    float lineSpacing = 1;
    // For a label that is being typed: the whole sentence `text` grows into.
    // A centred or right-aligned label is laid out from it, so its letters
    // appear in place instead of sliding as the line grows; left-aligned text
    // is drawn as it stands.
    std::string wholeText;

    // The style the painter gets at `scale` screen pixels per local unit.
    TextStyle StyleAt(Vector2 scale) const;
    void Draw(Painter& painter, Rect rect, Vector2 scale) override;
};

}  // namespace engine
