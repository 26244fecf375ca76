#pragma once
// Laid-out text and rendered lines, kept between frames so that a label that
// does not change costs one texture copy per line. Lines are rendered white
// without smoothing and tinted when drawn.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Painter.h"
#include "platform/render/TextLayout.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/TextureCache.h"

namespace engine {

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // Line height in pixels of the style's font and size, with its spacing
    // and the gap between lines.
    float LineHeight(const TextStyle& style);
    float LineGap(const TextStyle& style);
    const TextLayoutResult& Layout(std::string_view utf8, const TextStyle& style, float wrapWidth);
    // Draws into `box` (output pixels, origin top-left), aligned by the style.
    void Draw(std::string_view utf8, SDL_FRect box, const TextStyle& style);
    // The output pixels the lines Draw would draw take (they may reach past
    // the box); an empty rect at the box's corner when nothing would show.
    SDL_FRect Cover(std::string_view utf8, SDL_FRect box, const TextStyle& style);
    // Drops what was not used for a while.
    void EndFrame();
    size_t cachedLines() const { return lines_.size(); }

private:
    struct LineTexture {
        TexturePtr texture;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct LayoutEntry {
        TextLayoutResult layout;
        std::uint64_t lastUsed = 0;
    };
    LineTexture* Line(TTF_Font* font, const std::string& key, std::string_view text);
    // Moves the ink of the marks that sit at the left of their cell (the
    // fonts' leftPunctuation) there, in a line rendered solid.
    void SettlePunctuation(SDL_Surface* line, TTF_Font* font, std::string_view text);
    // Calls place(line, destination) for every line that Draw draws.
    template <class F>
    void PlaceLines(std::string_view utf8, SDL_FRect box, const TextStyle& style, F&& place);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<std::string, LineTexture> lines_;
    std::unordered_map<std::string, LayoutEntry> layouts_;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
