/*
 * Loads the font table from the settings and opens, caches and measures SDL_ttf fonts. The
 * constructor parses the table and starts SDL_ttf. Get then resolves a name to a file and opens
 * that file once per size, and Advance remembers glyph widths for each opened font. Pointers
 * handed out by Get belong to this object and die with it.
 */
#include "platform/sdl/Fonts.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/render/TextLayout.h"

namespace engine {

FontTable FontTable::Parse(std::string_view text, const std::filesystem::path& assetsDir,
                           std::string* error) {
    FontTable t;
    // Any error discards what was read so far and returns an empty table, which is how the
    // constructor recognises a failed parse.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return FontTable{};
    };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return fail(std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object() || !j.contains("fonts") || !j["fonts"].is_object())
        return fail("expected {\"fonts\": {\"Name\": \"file\", ...}}");
    for (auto& [name, file] : j["fonts"].items()) {
        if (!file.is_string() || file.get<std::string>().empty())
            return fail("the file of font \"" + name + "\" must be a path");
        std::filesystem::path p = file.get<std::string>();
        // "fonts/a.ttf" becomes assetsDir/fonts/a.ttf, while an absolute path is kept as written.
        t.files[name] = (p.is_absolute() ? p : assetsDir / p).string();
    }
    if (j.contains("leftPunctuation")) {
        const auto& marks = j["leftPunctuation"];
        if (!marks.is_string()) return fail("\"leftPunctuation\" must be a string of marks");
        const std::string text = marks.get<std::string>();
        // The loop has no step of its own because NextCodepoint moves pos by at least one byte.
        for (size_t pos = 0; pos < text.size();) t.leftPunctuation += NextCodepoint(text, pos);
    }
    return t;
}

Fonts::Fonts(const std::filesystem::path& assetsDir) {
    auto file = assetsDir / "settings" / "fonts.json";
    std::string error;
    if (auto text = Files::ReadAllText(file, &error)) {
        table_ = FontTable::Parse(*text, assetsDir, &error);
        if (table_.files.empty()) Log::Error(file.string() + ": " + error);
    } else {
        Log::Warning(file.string() + ": cannot read it (" + error + "); every font is Unifont");
    }
    // Get looks this entry up for unknown names and uses the result unchecked, so it must exist
    // even when the settings could not be read.
    if (!table_.files.count("Unifont")) table_.files["Unifont"] = kFallbackFontFile;
    // SDL_ttf counts its starts; each Fonts takes one and gives it back.
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

Fonts::~Fonts() {
    // Order matters: the advances are keyed by pointers into open_, and closing the fonts needs
    // SDL_ttf still running, so TTF_Quit comes last.
    advances_.clear();
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* Fonts::Get(std::string_view name, int size) {
    if (!ttfStarted_ || size <= 0) return nullptr;
    auto it = table_.files.find(name);
    if (it == table_.files.end()) {
        // insert reports true only the first time, so a name asked for every frame is logged once.
        // The same set also holds the paths that failed to open.
        if (warned_.insert(std::string(name)).second)
            Log::Warning("font \"" + std::string(name) + "\" is not in fonts.json; using Unifont");
        it = table_.files.find("Unifont");
    }
    // Keyed by file, not name, so two names for one file share a font at each size.
    auto key = std::make_pair(it->second, size);
    auto open = open_.find(key);
    if (open != open_.end()) return open->second.get();
    TTF_Font* f = TTF_OpenFont(it->second.c_str(), size);
    if (!f && it->second != kFallbackFontFile) {
        if (warned_.insert(it->second).second)
            Log::Error("cannot open font " + it->second + ": " + TTF_GetError() + "; using Unifont");
        f = TTF_OpenFont(kFallbackFontFile, size);
    }
    if (!f) {
        if (warned_.insert(std::string(kFallbackFontFile)).second)
            Log::Error(std::string("cannot open font ") + kFallbackFontFile + ": " + TTF_GetError());
        return nullptr;
    }
    // Hinting would move the pixel outlines of Unifont off the pixel grid.
    TTF_SetFontHinting(f, TTF_HINTING_NONE);
    // A fallback is stored under the file that was asked for, so later calls find it here and do
    // not try the broken file again.
    open_[key].reset(f);
    return f;
}

// A glyph without metrics gets width 0, and that is cached too. Keying by pointer works because
// fonts stay open until the destructor.
float Fonts::Advance(TTF_Font* font, char32_t c) {
    auto& table = advances_[font];
    if (auto it = table.find(c); it != table.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    float a = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) == 0)
        a = static_cast<float>(adv);
    table[c] = a;
    return a;
}

}  // namespace engine
