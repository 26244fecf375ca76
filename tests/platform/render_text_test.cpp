// Breaking text into lines, font names, and measuring and drawing the five
// languages with the real font.
#include <gtest/gtest.h>

#include "platform/render/TextLayout.h"
#include "platform/render_fixture.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/TextCache.h"

using namespace engine;

namespace {

// Latin 8 px per character, Hangul and CJK 16 px: like Unifont at 16.
float Mono(char32_t c) {
    // U+FFFD lies above 0x1100 and would count as wide, so it is excluded. The malformed text test
    // relies on replacement characters being 8 wide.
    return c >= 0x1100 && c != 0xFFFD ? 16.f : 8.f;
}

// Lines carry byte offsets into the text, not copies, so each is cut out with substr. Spaces
// dropped at a wrap lie between one line's end and the next one's begin, and so vanish from the
// result.
std::vector<std::string> Lines(std::string_view text, float wrap) {
    auto layout = LayoutText(text, wrap, 16, Mono);
    std::vector<std::string> out;
    for (auto& l : layout.lines) out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

using L = std::vector<std::string>;

TEST(TextLayout, BreaksLinesAtLineFeedsSpacesAndBetweenCjkCharacters) {
    struct Case {
        const char* what;
        const char* text;
        float wrap;
        L lines;
    };
    // Widths are chosen to sit on the limits. "the quick" is 9 × 8 = 72 and fits in exactly 72. In
    // 80, five characters of "かぎはない。" fit, but the stop may not open a line, so い goes down with
    // it. In 48, "鍵は「" fits, but an opening bracket may not end a line. Even at width 4 each line
    // takes one character, so the layout always advances.
    const Case cases[] = {
        {"no wrap width", "the quick brown fox", 0, {"the quick brown fox"}},
        {"fits", "the quick", 72, {"the quick"}},
        {"line feeds", "one\ntwo\n\nfour", 0, {"one", "two", "", "four"}},
        {"a trailing line feed gives an empty line", "end\n", 0, {"end", ""}},
        {"wraps at the last space", "the quick brown fox", 80, {"the quick", "brown fox"}},
        {"the space at the wrap is dropped", "aaaa bbbb", 32, {"aaaa", "bbbb"}},
        {"runs of spaces at a wrap", "aaaa   bbbb", 40, {"aaaa", "bbbb"}},
        {"an overlong word is cut", "abcdefghij", 32, {"abcd", "efgh", "ij"}},
        {"Spanish keeps its words", "¿Dónde está la llave?", 96, {"¿Dónde está", "la llave?"}},
        {"Korean breaks at spaces", "열쇠는 어디에 있을까", 64, {"열쇠는", "어디에", "있을까"}},
        {"Korean keeps the full stop with its word", "문이 잠겼다.", 80, {"문이", "잠겼다."}},
        {"a Korean word longer than the line is cut",
         "열쇠는어디에있을까",
         64,
         {"열쇠는어", "디에있을", "까"}},
        {"Japanese per character", "かぎはどこ", 48, {"かぎは", "どこ"}},
        {"Chinese per character", "钥匙在哪里", 32, {"钥匙", "在哪", "里"}},
        {"Korean with spaces", "열쇠 찾기", 48, {"열쇠", "찾기"}},
        {"Latin after CJK breaks between them", "鍵key", 32, {"鍵", "key"}},
        {"no full stop at a Japanese line start", "かぎはない。", 80, {"かぎはな", "い。"}},
        {"no comma at a Chinese line start", "钥匙在，哪里", 48, {"钥匙", "在，哪", "里"}},
        {"no question mark at a line start", "どこ？ここ", 32, {"ど", "こ？", "ここ"}},
        {"no opening bracket at a line end", "鍵は「箱」", 48, {"鍵は", "「箱」"}},
        {"no closing bracket at a line start", "「鍵箱」だ", 48, {"「鍵", "箱」だ"}},
        {"wrap width smaller than one character", "ab", 4, {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.wrap), c.lines) << c.what;
}

TEST(TextLayout, MeasuresTheWidestLineAndTheLineCount) {
    // The second line is the widest, 4 × 8 = 32, so neither the first nor the last line can pass
    // for the maximum. The height is three lines of 17, 51.
    auto l = LayoutText("ab\nabcd\nabc", 0, 17, Mono);
    EXPECT_FLOAT_EQ(l.width, 32);
    EXPECT_FLOAT_EQ(l.height, 51);
    // Empty text has no lines at all, unlike text ending in a line feed, which gains an empty last
    // line.
    auto empty = LayoutText("", 100, 17, Mono);
    EXPECT_EQ(empty.lines.size(), 0u);
    EXPECT_FLOAT_EQ(empty.height, 0);
}

TEST(TextLayout, MalformedUtf8DoesNotStopTheText) {
    std::string bad = "ab\xE2\x82x\xFF";  // a cut three-byte character and a stray byte
    auto l = LayoutText(bad, 0, 16, Mono);
    ASSERT_EQ(l.lines.size(), 1u);
    // The line has to reach the end in bytes, which is 6, although only 5 characters are measured:
    // the two bytes of the cut character become one U+FFFD.
    EXPECT_EQ(l.lines[0].end, bad.size());
    EXPECT_FLOAT_EQ(l.width, 5 * 8);  // a, b, U+FFFD for the cut character and x, U+FFFD
}

TEST(FontTable, MapsNamesToFilesAndReportsBadFiles) {
    std::string error;
    // An absolute path is kept as it is, while a relative one is joined to the folder given as the
    // second argument.
    auto t =
        FontTable::Parse(R"({"fonts": {"Unifont": "/f/u.otf", "Korean": "fonts/k.otf"}})", "/assets", &error);
    EXPECT_EQ(t.files.at("Unifont"), "/f/u.otf");
    EXPECT_EQ(t.files.at("Korean"), "/assets/fonts/k.otf");
    EXPECT_TRUE(t.leftPunctuation.empty());
    auto marks =
        FontTable::Parse(R"({"leftPunctuation": "，。", "fonts": {"Unifont": "/f/u.otf"}})", "/", &error);
    EXPECT_EQ(marks.leftPunctuation, U"，。");

    struct Bad {
        const char* json;
        const char* reason;
    };
    // One defect rejects the whole table. The last entry has a usable font and only a bad
    // "leftPunctuation", yet its files must come back empty too.
    const Bad bad[] = {
        {"{", "not valid JSON"},
        {R"({"Unifont": "/f/u.otf"})", "expected {\"fonts\""},
        {R"({"fonts": {"Korean": 3}})", "font \"Korean\""},
        {R"({"fonts": {"Korean": ""}})", "font \"Korean\""},
        {R"({"leftPunctuation": 3, "fonts": {"Korean": "/k.otf"}})", "\"leftPunctuation\" must be a string"},
    };
    for (const Bad& b : bad) {
        // Cleared for each case, so that a reason left by the previous one cannot satisfy the
        // search below.
        error.clear();
        EXPECT_TRUE(FontTable::Parse(b.json, "/assets", &error).files.empty()) << b.json;
        EXPECT_NE(error.find(b.reason), std::string::npos) << b.json << " -> " << error;
    }
}

// The project's fonts through a software renderer on a small surface.
class RealText : public ::testing::Test {
protected:
    void SetUp() override {
        // The software renderer draws straight into this surface, so tests read pixels from it
        // directly, without a window or a read-back.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_RGBA32));
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_TRUE(renderer);
        text = std::make_unique<TextCache>(renderer, fonts);
    }
    void TearDown() override {
        // The cache was built on the renderer and must go first. The surface the renderer draws
        // into is a member, so it is released only after TearDown.
        text.reset();
        SDL_DestroyRenderer(renderer);
    }
    // Tests draw light text on a cleared black surface, so one channel is enough to tell ink from
    // background; above 128 counts as lit.
    int LitPixels() {
        int n = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) n += render_test::At(surface.get(), x, y).r > 128;
        return n;
    }

    Fonts fonts{DR_SOURCE_ASSETS};
    render_test::SurfacePtr surface;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> text;
};

TEST_F(RealText, AllFiveLanguagesMeasureWrapAndDraw) {
    struct Case {
        const char* font;
        const char* sentence;
    };
    const Case cases[] = {
        {"Korean", "서랍 안에 오래된 열쇠가 들어 있다. 어디에 쓰는 걸까?"},
        {"English", "An old key lies in the drawer. What could it open?"},
        {"Japanese", "引き出しの中に古い鍵が入っている。どこで使うのだろう？"},
        {"Chinese", "抽屉里放着一把旧钥匙。它能打开什么呢？"},
        {"Spanish", "Hay una llave vieja en el cajón. ¿Qué podrá abrir?"},
    };
    ASSERT_TRUE(fonts.ready());
    for (const Case& c : cases) {
        TextStyle style;
        style.font = c.font;
        style.size = 16;
        // A wrap width of 0 turns wrapping off, so each sentence has to stay on one line. Being
        // wider than 200 there makes sure that the second layout really has to break it.
        auto& one = text->Layout(c.sentence, style, 0);
        ASSERT_EQ(one.lines.size(), 1u) << c.font;
        EXPECT_GT(one.width, 200) << c.font;
        auto& wrapped = text->Layout(c.sentence, style, 200);
        EXPECT_GE(wrapped.lines.size(), 2u) << c.font;
        EXPECT_LE(wrapped.width, 200) << c.font;
        // The height is a whole number of line heights, so the gap between lines is also counted
        // under the last one.
        EXPECT_FLOAT_EQ(wrapped.height, static_cast<float>(wrapped.lines.size()) * text->LineHeight(style))
            << c.font;

        // The surface is shared by all the cases, so it is cleared before each drawing; otherwise
        // the ink of one language would count for the next.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        style.color = Color::White();
        text->Draw(c.sentence, {0, 0, 200, 200}, style);
        EXPECT_GT(LitPixels(), 300) << c.font << " drew (almost) nothing";
    }
}

TEST_F(RealText, UnifontGlyphsAreSixteenPixelsAndCrisp) {
    TextStyle style;
    style.size = 16;
    // Latin glyphs take half a cell and Hangul a full one: 8 and 16 at size 16. Doubling the size
    // doubles the width exactly, to 32.
    EXPECT_FLOAT_EQ(text->Layout("A", style, 0).width, 8);
    EXPECT_FLOAT_EQ(text->Layout("가", style, 0).width, 16);
    style.size = 32;
    EXPECT_FLOAT_EQ(text->Layout("가", style, 0).width, 32);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    text->Draw("가나다 ABC", {0, 0, 400, 200}, style);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            // Size 32 is a whole multiple of 16, so each glyph pixel should become a clean 2×2
            // block. Smoothing or a fractional position would show as a value between 0 and 255.
            int r = render_test::At(surface.get(), x, y).r;
            ASSERT_TRUE(r == 0 || r == 255) << "a blurred pixel at " << x << "," << y << ": " << r;
        }
}

TEST_F(RealText, LinesHaveAGapAndNeverHangBelowTheBox) {
    TextStyle style;
    style.size = 16;
    style.wrap = true;
    style.color = Color::White();
    // Full-height glyphs fill 16 rows, so a line height of 19 leaves at least three empty rows
    // between them.
    EXPECT_GE(text->LineHeight(style), 19) << "lines of full-height glyphs would touch";
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Six lines of Chinese in a box that holds two: nothing is drawn under it.
    text->Draw("钥匙在哪里钥匙在哪里钥匙在哪里钥匙在哪里钥匙在哪里钥匙在哪里", {0, 0, 80, 40}, style);
    // The text is 30 characters of 16 px, five to a line of 80. Two line heights of at least 19
    // nearly fill the 40 rows, so a third line would cross the bottom edge. Lit pixels from row 40
    // on are counted apart, down to the end of the surface.
    int inside = 0, below = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < 100; ++x)
            if (render_test::At(surface.get(), x, y).r > 128) ++(y < 40 ? inside : below);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(below, 0);
}

TEST_F(RealText, AlignmentPlacesTheBlockInsideTheBox) {
    struct Case {
        TextAnchor anchor;
        int minX, maxX, minY, maxY;  // where lit pixels may be
    };
    // "AB" at 16 px is 16×16; the box is 200×100 at the origin.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 16, 0, 16},       {TextAnchor::UpperRight, 184, 200, 0, 16},
        {TextAnchor::MiddleCenter, 92, 108, 42, 58}, {TextAnchor::LowerLeft, 0, 16, 84, 100},
        {TextAnchor::LowerCenter, 92, 108, 84, 100},
    };
    for (const Case& c : cases) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        TextStyle style;
        style.alignment = c.anchor;
        text->Draw("AB", {0, 0, 200, 100}, style);
        int lit = 0;
        // The scan goes 20 pixels past the box on the right and below, so ink spilling out of it
        // is found too.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 220; ++x)
                if (render_test::At(surface.get(), x, y).r > 128) {
                    ++lit;
                    ASSERT_TRUE(x >= c.minX && x < c.maxX && y >= c.minY && y < c.maxY)
                        << "anchor " << static_cast<int>(c.anchor) << " lit " << x << "," << y;
                }
        EXPECT_GT(lit, 20) << static_cast<int>(c.anchor);
    }
}

// A sentence being typed into a centred or right-aligned box: its letters
// so far stand where they stand once the whole sentence shows.
TEST_F(RealText, TypedTextKeepsItsPlaceWhenCentredOrRightAligned) {
    // −1 means that nothing lit has been met. Rows are scanned from the top, so the first hit
    // fixes top, while left needs the minimum over all rows.
    struct Ink {
        int left = -1, top = -1, lit = 0;
    };
    auto draw = [&](const TextStyle& style, std::string_view whole) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        text->Draw(whole, {0, 0, 200, 100}, style);
        Ink ink;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (render_test::At(surface.get(), x, y).r > 128) {
                    ++ink.lit;
                    if (ink.left < 0 || x < ink.left) ink.left = x;
                    if (ink.top < 0) ink.top = y;
                }
        return ink;
    };
    // Two lines, the first the wider; "ABC" is the first line half typed.
    const std::string whole = "ABCDEF\nGH";
    for (TextAnchor anchor : {TextAnchor::MiddleCenter, TextAnchor::UpperRight, TextAnchor::LowerCenter}) {
        SCOPED_TRACE(static_cast<int>(anchor));
        TextStyle style;
        style.alignment = anchor;
        const Ink full = draw(style, whole);
        // The whole sentence is still passed in; shown only limits how many characters are drawn,
        // so the placement can come from the full text.
        style.shown = 3;
        const Ink typed = draw(style, whole);
        EXPECT_EQ(typed.left, full.left) << "the first letter moved sideways";
        EXPECT_EQ(typed.top, full.top) << "the first line moved up or down";
        EXPECT_GT(typed.lit, 0);
        // Three of the eight letters are drawn, and the test asks for less than two thirds of the
        // full ink, which leaves room for letters of uneven weight.
        EXPECT_LT(typed.lit * 3, full.lit * 2) << "only the letters typed are drawn";
        // Zero means no characters at all; it is not a way of asking for the whole text.
        style.shown = 0;
        EXPECT_EQ(draw(style, whole).lit, 0);
    }
}

TEST_F(RealText, AnUnknownFontNameFallsBackToUnifont) {
    TextStyle known, unknown;
    unknown.font = "NoSuchFont";
    EXPECT_EQ(text->Layout("abc", known, 0).width, text->Layout("abc", unknown, 0).width);
}

}  // namespace

TEST_F(RealText, ChineseCommasAndStopsSitAtTheLeftOfTheirCell) {
    // Unifont centres ，and 。 in their cell; Chinese sets them at the left.
    TextStyle style;
    style.size = 32;
    style.font = "Chinese";
    style.color = Color::White();
    // The mark keeps its full 32 px advance and only its ink moves. This must hold first, since
    // the counting below assumes three cells of 32 columns.
    ASSERT_EQ(text->Layout("好，", style, 0).width, 64);
    for (const char* mark : {"，", "。", "、"}) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        text->Draw(std::string("好") + mark + "好", {0, 0, 400, 200}, style);
        // Columns 0..31 and 64..95 hold the two characters beside the mark, whose own cell is
        // split at 48. Counting the neighbours as well guards against a shift that clips or covers
        // them.
        int left = 0, right = 0, neighbours = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 96; ++x)
                if (render_test::At(surface.get(), x, y).r > 128)
                    ++(x < 32 || x >= 64 ? neighbours : x < 48 ? left : right);
        EXPECT_GT(left, 0) << mark;
        EXPECT_EQ(right, 0) << mark << " reaches into the right half of its cell";
        EXPECT_GT(neighbours, 200) << mark << ": the characters beside it are not drawn whole";
    }
}
