/*
 * Draws styled text through two caches: one keeps the line breaks and size of a laid-out text, the
 * other a white texture per line. PlaceLines is the shared path: it fetches the layout, aligns the
 * block, gets the line textures and hands each with its destination to a callback. Draw copies the
 * texture there and Cover only unites the rectangles, so the two agree. Both caches stamp entries
 * with the frame number; EndFrame advances it and drops stale entries, so layout references and
 * line pointers must not be kept past it.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine {

namespace {
constexpr std::uint64_t kKeepFrames = 120;

// The separator keeps neighbouring parts of a key from running together: size 1 before text "2"
// differs from size 12 before an empty text.
std::string FontKey(const TextStyle& style) {
    return style.font + '\x1f' + std::to_string(style.size) + '\x1f';
}
}  // namespace

// The gap is added after the spacing, so spacing does not stretch it: a skip of 16 at size 16 with
// spacing 1.5 gives 24 + 4 = 28. A spacing of zero or less counts as 1, and without a font the
// size stands in for the skip.
float TextCache::LineHeight(const TextStyle& style) {
    TTF_Font* font = fonts_.Get(style.font, style.size);
    float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(style.size);
    return std::round(skip * (style.lineSpacing > 0 ? style.lineSpacing : 1.f)) + LineGap(style);
}

float TextCache::LineGap(const TextStyle& style) {
    // Unifont's glyphs fill their whole height, so lines of Chinese or Japanese
    // would touch: every script gets a quarter of the size between lines.
    return std::round(static_cast<float>(style.size) * 0.25f);
}

const TextLayoutResult& TextCache::Layout(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    // Whatever moves a line break or changes the height must be in this key. Colour and alignment
    // are left out because they do not affect the layout.
    std::string key = FontKey(style) + std::to_string(wrapWidth) + '\x1f' +
                      std::to_string(style.lineSpacing) + '\x1f' + std::string(utf8);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        TTF_Font* font = fonts_.Get(style.font, style.size);
        LayoutEntry e;
        // Without a font the empty layout is cached as well, and callers get a valid reference
        // with no lines.
        if (font)
            e.layout = LayoutText(utf8, wrapWidth, LineHeight(style),
                                  [&](char32_t c) { return fonts_.Advance(font, c); });
        it = layouts_.emplace(std::move(key), std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.layout;
}

TextCache::LineTexture* TextCache::Line(TTF_Font* font, const std::string& key, std::string_view text) {
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        LineTexture lt;
        // SDL_ttf needs a terminated string, which a view into a longer text is not.
        std::string s(text);
        // Solid rendering has no smoothing: crisp pixels at any size.
        SDL_Surface* surface = TTF_RenderUTF8_Solid(font, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            // Has to happen before the upload, since it edits the surface's pixels and the texture
            // is a copy of them.
            SettlePunctuation(surface, font, text);
            lt.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
            lt.width = surface->w;
            lt.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (lt.texture) {
            SDL_SetTextureBlendMode(lt.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(lt.texture.get(), SDL_ScaleModeNearest);
        } else {
            Log::Error("cannot draw the text \"" + s + "\": " + TTF_GetError());
        }
        // A failed line is stored too, with a null texture, so it is neither rendered nor logged
        // again while it stays in use.
        it = lines_.emplace(key, std::move(lt)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void TextCache::SettlePunctuation(SDL_Surface* line, TTF_Font* font, std::string_view text) {
    // A solid line is one byte a pixel, 0 where nothing is drawn; glyphs of a
    // bitmap font like Unifont stand side by side, each in its own advance.
    if (line->format->BytesPerPixel != 1 || SDL_LockSurface(line) != 0) return;
    const int margin = std::max(1, TTF_FontHeight(font) / 8);
    auto* pixels = static_cast<Uint8*>(line->pixels);
    // The pen stays fractional and each cell edge is rounded from the running sum, so rounding
    // errors do not add up along the line.
    float pen = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = NextCodepoint(text, pos);
        const float advance = fonts_.Advance(font, c);
        const int x0 = static_cast<int>(std::lround(pen));
        const int x1 = std::min(line->w, static_cast<int>(std::lround(pen + advance)));
        pen += advance;
        if (!fonts_.SitsLeft(c)) continue;
        // Finds the leftmost inked column of the cell; each row is searched only up to the best
        // column so far. A blank cell leaves it at x1.
        int inkLeft = x1;
        for (int y = 0; y < line->h; ++y)
            for (int x = x0; x < inkLeft; ++x)
                if (pixels[y * line->pitch + x] != 0) inkLeft = x;
        // With a font height of 16 the margin is 2. A cell from 16 to 32 with ink from 22 shifts
        // by 22 - 18 = 4: columns 18 to 27 take 22 to 31, and 28 to 31 are cleared. Ink already at
        // or left of the margin stays put.
        const int shift = inkLeft - (x0 + margin);
        if (inkLeft >= x1 || shift <= 0) continue;
        for (int y = 0; y < line->h; ++y) {
            Uint8* row = pixels + y * line->pitch;
            // Going left to right reads each pixel before it is overwritten, and the x1 limit
            // keeps the next glyph's ink out of this cell.
            for (int x = x0 + margin; x < x1; ++x) row[x] = x + shift < x1 ? row[x + shift] : 0;
        }
    }
    SDL_UnlockSurface(line);
}

template <class F>
void TextCache::PlaceLines(std::string_view utf8, SDL_FRect box, const TextStyle& style, F&& place) {
    TTF_Font* font = fonts_.Get(style.font, style.size);
    if (!font || utf8.empty() || style.color.a <= 0) return;
    const TextLayoutResult& layout = Layout(utf8, style, style.wrap ? box.w : 0);
    float lineHeight = LineHeight(style);
    // The alignments count row by row in threes: value 5 gives row 1 and column 2, middle right.
    int row = static_cast<int>(style.alignment) / 3;  // upper, middle, lower
    int col = static_cast<int>(style.alignment) % 3;  // left, centre, right
    // The gap under the last line is not part of the block that is aligned.
    float blockHeight = layout.lines.empty() ? 0 : layout.height - LineGap(style);
    float top = box.y;
    if (row == 1) top = box.y + (box.h - blockHeight) * 0.5f;
    if (row == 2) top = box.y + box.h - blockHeight;
    std::string prefix = FontKey(style);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        if (line.end <= line.begin) continue;
        // Here shown is compared with byte offsets into the whole text, not with a count within
        // the line.
        if (line.begin >= style.shown) break;  // not typed yet
        float lineTop = top + static_cast<float>(i) * lineHeight;
        std::string_view text = utf8.substr(line.begin, line.end - line.begin);
        // The whole line is fetched even when only part of it shows, because its width sets the
        // left edge; otherwise a centred line would slide while being typed.
        LineTexture* lt = Line(font, prefix + std::string(text), text);
        if (!lt) continue;
        // Lines that would hang below the box are not drawn (the first always is,
        // so a label in a tight box still shows).
        if (i > 0 && lineTop + static_cast<float>(lt->height) > box.y + box.h + 0.5f) break;
        float left = box.x;
        if (col == 1) left = box.x + (box.w - static_cast<float>(lt->width)) * 0.5f;
        if (col == 2) left = box.x + box.w - static_cast<float>(lt->width);
        // A line partly typed: its letters so far, from where the whole line starts.
        if (style.shown < line.end) {
            // For a line over bytes 10 to 20 with shown at 14, the first 4 bytes are drawn. Each
            // such prefix is a cached line of its own until it goes stale.
            std::string_view typed = text.substr(0, style.shown - line.begin);
            lt = Line(font, prefix + std::string(typed), typed);
            if (!lt) break;
        }
        place(*lt, SDL_FRect{std::round(left), std::round(lineTop), static_cast<float>(lt->width),
                             static_cast<float>(lt->height)});
    }
}

void TextCache::Draw(std::string_view utf8, SDL_FRect box, const TextStyle& style) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    PlaceLines(utf8, box, style, [&](LineTexture& lt, const SDL_FRect& dst) {
        // Colour and alpha are set before each copy because styles that differ only in colour
        // share one texture.
        SDL_SetTextureColorMod(lt.texture.get(), channel(style.color.r), channel(style.color.g),
                               channel(style.color.b));
        SDL_SetTextureAlphaMod(lt.texture.get(), channel(style.color.a));
        SDL_RenderCopyF(renderer_, lt.texture.get(), nullptr, &dst);
    });
}

SDL_FRect TextCache::Cover(std::string_view utf8, SDL_FRect box, const TextStyle& style) {
    // The first line must replace the zeros rather than be united with them, or the cover would
    // stretch to the output's corner.
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    PlaceLines(utf8, box, style, [&](LineTexture&, const SDL_FRect& dst) {
        x0 = any ? std::min(x0, dst.x) : dst.x;
        y0 = any ? std::min(y0, dst.y) : dst.y;
        x1 = any ? std::max(x1, dst.x + dst.w) : dst.x + dst.w;
        y1 = any ? std::max(y1, dst.y + dst.h) : dst.y + dst.h;
        any = true;
    });
    return any ? SDL_FRect{x0, y0, x1 - x0, y1 - y0} : SDL_FRect{box.x, box.y, 0, 0};
}

void TextCache::EndFrame() {
    ++frame_;
    // Sweeping only each 60th frame means an unused entry goes 121 to 180 frames after its last
    // use.
    if (frame_ % 60 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();)
        it = frame_ - it->second.lastUsed > kKeepFrames ? lines_.erase(it) : std::next(it);
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = frame_ - it->second.lastUsed > kKeepFrames ? layouts_.erase(it) : std::next(it);
}

}  // namespace engine
