#pragma once
// Font names to font files (assets/settings/fonts.json: {"fonts": {"Unifont":
// "/usr/share/fonts/opentype/unifont/unifont.otf", ...}}), and the opened
// SDL_ttf fonts by file and pixel size. Relative paths are under the assets
// folder. Unknown names fall back to "Unifont" with one warning.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Font names to files; parsing errors are messages that name the file.
// `"leftPunctuation": "，。、"` (optional) names full-width marks that sit at
// the left of their cell, as Chinese and Japanese set commas and stops, where
// a font centres them: the text drawing moves their ink there.
struct FontTable {
    std::map<std::string, std::string, std::less<>> files;
    std::u32string leftPunctuation;
    static FontTable Parse(std::string_view json, const std::filesystem::path& assetsDir, std::string* error);
};

inline constexpr const char* kFallbackFontFile = "/usr/share/fonts/opentype/unifont/unifont.otf";

class Fonts {
public:
    explicit Fonts(const std::filesystem::path& assetsDir);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool ready() const { return ttfStarted_; }
    // nullptr (logged once) when neither the font nor the fallback can be opened.
    TTF_Font* Get(std::string_view name, int pixelSize);
    // Pen advance of one character in pixels, cached.
    float Advance(TTF_Font* font, char32_t c);
    const FontTable& table() const { return table_; }
    bool SitsLeft(char32_t c) const { return table_.leftPunctuation.find(c) != std::u32string::npos; }

private:
    struct FontDeleter {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    FontTable table_;
    bool ttfStarted_ = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontDeleter>> open_;
    std::unordered_map<TTF_Font*, std::unordered_map<char32_t, float>> advances_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
