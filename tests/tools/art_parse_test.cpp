// The pixel-art parser: what it builds from a text map, and how it names the
// file and line of every fault.
#include <gtest/gtest.h>

#include "Art.h"

namespace {

using pixelart::Color;
using pixelart::Frame;
using pixelart::ParseArt;
using pixelart::ParseError;

// Serves palettes from memory in place of a folder. The lambda owns the moved map, so it can
// outlive this call. An unknown name gives nullopt, which the parser turns into its own error, and
// the made-up .pal path is what faults inside a palette report.
pixelart::PaletteSource Palettes(std::map<std::string, std::string> texts) {
    return [texts = std::move(texts)](const std::string& name) -> std::optional<pixelart::PaletteFile> {
        auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return pixelart::PaletteFile{"palettes/" + name + ".pal", it->second};
    };
}

// base is the normal palette, with a comment line and a half-transparent r. other gives K a
// different colour, to clash with base. broken has one hex digit too few.
const auto kShared = Palettes({{"base", "// base\nK #000000\nW #ffffff\nr #ff000080\n"},
                               {"other", "K #010203\n"},
                               {"broken", "K #00000\n"}});

std::vector<Frame> Parse(const std::string& text) {
    return ParseArt(text, "test.px", kShared);
}

// The result refers into the caller's vector, so that vector has to be kept in a variable while
// the frame is used. A missing name throws, which fails the test with the name in the message.
const Frame& Named(const std::vector<Frame>& frames, const std::string& name) {
    for (const auto& f : frames)
        if (f.name == name) return f;
    throw std::runtime_error("no frame " + name);
}

// A clear pixel is zero in all four channels, so comparing with kClear checks its colour as well
// as its alpha.
constexpr Color kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0};

TEST(ArtParse, RowsUsePaletteColoursAndDotIsTransparent) {
    // The second row mixes a colour defined in the file, g, with two from the shared palette. at
    // takes the column first, so at(0, 1) is that g.
    auto frames = Parse("use base\ncolor g #102030\nframe a\nKW.\ngrK\nend\n");
    ASSERT_EQ(frames.size(), 1u);
    const auto& img = frames[0].image;
    ASSERT_EQ(img.width(), 3);
    ASSERT_EQ(img.height(), 2);
    EXPECT_EQ(img.at(0, 0), kBlack);
    EXPECT_EQ(img.at(1, 0), kWhite);
    EXPECT_EQ(img.at(2, 0), kClear);
    EXPECT_EQ(img.at(0, 1), (Color{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(img.at(1, 1), (Color{255, 0, 0, 0x80}));
    EXPECT_FALSE(frames[0].pivot);
    EXPECT_FALSE(frames[0].pixelsPerUnit);
}

TEST(ArtParse, ByteOrderMarkAndWindowsLineEndsAreAccepted) {
    // Left in place, the mark would become part of the first word, and each carriage return would
    // count as a third pixel in the row KW.
    auto frames = Parse("\xEF\xBB\xBFuse base\r\nframe a\r\nKW\r\nend\r\n");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].image.width(), 2);
    EXPECT_EQ(frames[0].image.at(1, 0), kWhite);
}

TEST(ArtParse, LocalColourOverridesSharedOne) {
    // A colour of the file's own may replace a shared one, whereas two shared palettes that
    // disagree are an error, as the ConflictingPalettes case shows.
    auto frames = Parse("use base\ncolor K #0a0b0c\nframe a\nK\nend\n");
    EXPECT_EQ(frames[0].image.at(0, 0), (Color{10, 11, 12, 255}));
}

TEST(ArtParse, MetadataDefaultsApplyToFollowingFrames) {
    // A setting holds from its own line onwards. Frame a comes before both settings and has no
    // pivot, b gets both, and c loses the pivot to "pivot none" but keeps the scale of 32.
    auto frames = Parse(
        "use base\nframe a\nK\nend\npivot 0.25 0\nppu 32\nframe b\nK\nend\npivot none\nframe c\nK\nend\n");
    EXPECT_FALSE(Named(frames, "a").pivot);
    ASSERT_TRUE(Named(frames, "b").pivot);
    EXPECT_FLOAT_EQ((*Named(frames, "b").pivot)[0], 0.25f);
    EXPECT_EQ(Named(frames, "b").pixelsPerUnit, 32);
    EXPECT_FALSE(Named(frames, "c").pivot);
    EXPECT_EQ(Named(frames, "c").pixelsPerUnit, 32);
}

TEST(ArtParse, FlipMirrorsPixelsAndPivot) {
    // Row KW. becomes .WK and row .KW becomes WK. in the mirror. The pivot's x becomes 1 - 0.2 =
    // 0.8 and its y stays.
    auto frames = Parse("use base\npivot 0.2 0.1\nframe r\nKW.\n.KW\nend\nflip l r\n");
    const auto& l = Named(frames, "l");
    EXPECT_EQ(l.image.at(0, 0), kClear);
    EXPECT_EQ(l.image.at(1, 0), kWhite);
    EXPECT_EQ(l.image.at(2, 0), kBlack);
    EXPECT_EQ(l.image.at(0, 1), kWhite);
    EXPECT_EQ(l.image.at(2, 1), kClear);
    ASSERT_TRUE(l.pivot);
    EXPECT_FLOAT_EQ((*l.pivot)[0], 0.8f);
    EXPECT_FLOAT_EQ((*l.pivot)[1], 0.1f);
}

TEST(ArtParse, RotateScaleAndRecolorDeriveFrames) {
    // The two literals join into one text, so the last statement reads "recolor swap a KW WK".
    // Frame a has K and W on top and a clear row below, which shows where each pixel ends up.
    auto frames = Parse(
        "use base\nframe a\nKW\n..\nend\nrotate cw a cw\nrotate ccw a ccw\nscale big a 2\nrecolor swap a KW "
        "WK\n");
    const auto& cw = Named(frames, "cw");  // the top row becomes the right column
    ASSERT_EQ(cw.image.width(), 2);
    EXPECT_EQ(cw.image.at(1, 0), kBlack);
    EXPECT_EQ(cw.image.at(1, 1), kWhite);
    EXPECT_EQ(cw.image.at(0, 0), kClear);
    const auto& ccw = Named(frames, "ccw");  // ... or the left one, read upwards
    EXPECT_EQ(ccw.image.at(0, 1), kBlack);
    EXPECT_EQ(ccw.image.at(0, 0), kWhite);
    // Each source pixel becomes a block of 2 by 2, so (1, 1) still belongs to K at (0, 0), (2, 0)
    // to W at (1, 0), and (3, 3) to the clear corner.
    const auto& big = Named(frames, "big");
    ASSERT_EQ(big.image.width(), 4);
    EXPECT_EQ(big.image.at(1, 1), kBlack);
    EXPECT_EQ(big.image.at(2, 0), kWhite);
    EXPECT_EQ(big.image.at(3, 3), kClear);
    const auto& swap = Named(frames, "swap");  // an exchange, not a chain K->W->K
    EXPECT_EQ(swap.image.at(0, 0), kWhite);
    EXPECT_EQ(swap.image.at(1, 0), kBlack);
}

TEST(ArtParse, CropCutsAPieceOut) {
    // The numbers are x, y, width and height. Columns 1 and 2 of both rows are kept, so K at (2,
    // 1) in a lands at (1, 1) in b.
    auto frames = Parse("use base\nframe a\nKW.\n.WK\nend\ncrop b a 1 0 2 2\n");
    const auto& b = Named(frames, "b");
    ASSERT_EQ(b.image.width(), 2);
    ASSERT_EQ(b.image.height(), 2);
    EXPECT_EQ(b.image.at(0, 0), kWhite);
    EXPECT_EQ(b.image.at(1, 0), kClear);
    EXPECT_EQ(b.image.at(1, 1), kBlack);
}

TEST(ArtParse, CanvasDrawsShapesAndStampsKeepWhatTransparencyShows) {
    // Commands draw in order, each over the result so far. The white rectangle covers (1, 1) to
    // (2, 2), and the outline in "." then clears the border. The line from 9, 9 to 20, 20 lies
    // wholly outside the 6 by 5 canvas and must simply draw nothing.
    auto frames = Parse(
        "use base\n"
        "frame _dot\nW.\nend\n"
        "canvas c 6 5\n"
        "  // a comment inside a canvas\n"
        "fill K\n"
        "rect W 1 1 2 2\n"
        "outline . 0 0 6 5\n"
        "stamp _dot 4 2\n"
        "stamp _dot 4 3 flip\n"
        "line W 9 9 20 20\n"
        "end\n");
    const auto& c = Named(frames, "c");
    EXPECT_EQ(c.image.at(0, 0), kClear);  // the outline erased the border
    EXPECT_EQ(c.image.at(5, 4), kClear);
    EXPECT_EQ(c.image.at(1, 1), kWhite);
    EXPECT_EQ(c.image.at(2, 2), kWhite);
    EXPECT_EQ(c.image.at(3, 3), kBlack);
    // The plain stamp puts its W at (4, 2) and its clear pixel at (5, 2). Flipped one row lower,
    // the clear pixel falls on (4, 3) and the W on (5, 3).
    EXPECT_EQ(c.image.at(4, 2), kWhite);
    EXPECT_EQ(c.image.at(5, 2), kClear);  // outline pixel, untouched by the stamp's clear pixel
    EXPECT_EQ(c.image.at(4, 3), kBlack);  // flipped stamp: its clear pixel shows the fill
}

TEST(ArtParse, BlendModeLaysSeeThroughColourOverInsteadOfReplacing) {
    // The mode applies to the commands after it, so the same colour is drawn once in each way on
    // the same white.
    auto frames = Parse("use base\ncanvas c 2 1\nfill W\nrect r 0 0 1 1\nmode blend\nrect r 1 0 1 1\nend\n");
    const auto& img = Named(frames, "c").image;
    EXPECT_EQ(img.at(0, 0), (Color{255, 0, 0, 0x80}));  // set: the white is gone
    EXPECT_EQ(img.at(1, 0).a, 255);                     // blend: still opaque, now pink
    EXPECT_EQ(img.at(1, 0).r, 255);
    // r has alpha 128 of 255, so the white keeps 127 parts of its green: 255 * 127 / 255 = 127.
    // The tolerance allows for rounding.
    EXPECT_NEAR(img.at(1, 0).g, 127, 1);
}

TEST(ArtParse, PolygonAndEllipseFillTheirInsides) {
    // The triangle fills the half above the diagonal from (0, 0) to (8, 8): (7, 1) is inside and
    // (1, 7) is not. Pixels on the diagonal count as filled, which is why (3, 3) is black.
    auto frames = Parse("use base\ncanvas c 9 9\npolygon K 0 0 8 0 8 8\nellipse W 4 4 1 1\nend\n");
    const auto& img = Named(frames, "c").image;
    EXPECT_EQ(img.at(7, 1), kBlack);
    EXPECT_EQ(img.at(1, 7), kClear);
    EXPECT_EQ(img.at(4, 4), kWhite);
    // One pixel from the centre is still inside radius 1, while (3, 3) is about 1.41 away.
    EXPECT_EQ(img.at(4, 3), kWhite);
    EXPECT_EQ(img.at(3, 3), kBlack);  // the corner stays outside a radius-1 disc
}

// One faulty source with the line it must be blamed on, counted from 1, and a piece of the
// expected message. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct BadCase {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter, which
// would otherwise appear as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class ArtParseErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ArtParseErrors, NameFileAndLine) {
    const BadCase& c = GetParam();
    try {
        Parse(c.text);
        // FAIL returns from the test and does not throw, so the handler below never sees it.
        FAIL() << "accepted: " << c.text;
    } catch (const ParseError& e) {
        EXPECT_EQ(e.line(), c.line) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        // A fault inside a shared palette carries the palette's file name, as in
        // BadColourInSharedPalette, so the "test.px:line: " prefix is required just for faults in
        // the source itself.
        if (e.file() == "test.px") {
            EXPECT_EQ(std::string(e.what()).rfind("test.px:" + std::to_string(c.line) + ": ", 0), 0u)
                << e.what();
        }
    }
}

// The line expected is where the fault shows. A frame or canvas that is never closed is reported
// at the last line, and a frame without rows at its "end". In CropOutside, x 1 plus width 2
// reaches 3 in a picture 2 wide. BadSwap gives three characters where a swap needs two. The lambda
// at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, ArtParseErrors,
    ::testing::Values(
        BadCase{"RowTooShort", "use base\nframe a\nKWK\nKW\nend\n", 4,
                "row 2 is 2 pixels wide, the first row is 3"},
        BadCase{"RowTooLong", "use base\nframe a\nK\nKK\nend\n", 4, "row 2 is 2 pixels wide"},
        BadCase{"UnknownCharacter", "use base\nframe a\nKQ\nend\n", 3, "character 'Q' is not in the palette"},
        BadCase{"NoPaletteAtAll", "frame a\nK\nend\n", 2, "character 'K' is not in the palette"},
        BadCase{"MissingPalette", "use nowhere\n", 1, "no palette named \"nowhere\""},
        BadCase{"BadColourInSharedPalette", "use broken\n", 1, "is not #RRGGBB"},
        BadCase{"ConflictingPalettes", "use base\nuse other\n", 2, "another colour"},
        BadCase{"BadHexDigit", "color g #12345z\n", 1, "not hexadecimal"},
        BadCase{"DotIsReserved", "color . #123456\n", 1, "always means transparent"},
        BadCase{"ColourTwice", "color g #123456\ncolor g #123456\n", 2, "defined twice"},
        BadCase{"FrameWithoutEnd", "use base\nframe a\nK\n", 3, "has no \"end\""},
        BadCase{"FrameWithoutRows", "use base\nframe a\nend\n", 3, "has no rows"},
        BadCase{"EmptyRow", "use base\nframe a\nK\n\nK\nend\n", 4, "empty row"},
        BadCase{"FrameTwice", "use base\nframe a\nK\nend\nframe a\nK\nend\n", 5, "defined twice"},
        BadCase{"NameWithSlash", "use base\nframe ../up\n", 2, "may hold only letters"},
        BadCase{"UnknownStatement", "use base\nsprite a\n", 2, "unknown statement \"sprite\""},
        BadCase{"FlipOfUnknown", "use base\nflip b a\n", 2, "no frame named \"a\""},
        BadCase{"StampOfLaterFrame", "use base\ncanvas c 2 2\nstamp d 0 0\nend\n", 3, "no frame named \"d\""},
        BadCase{"UnknownCanvasCommand", "use base\ncanvas c 2 2\nfill K\nspray K\nend\n", 4,
                "unknown canvas command"},
        BadCase{"CanvasWithoutEnd", "use base\ncanvas c 2 2\nfill K\n", 3, "canvas has no \"end\""},
        BadCase{"CanvasTooBig", "use base\ncanvas c 0 4\n", 2, "canvas size"},
        BadCase{"NotANumber", "use base\ncanvas c 2 2\nrect K 0 x 1 1\nend\n", 3, "y must be a whole number"},
        BadCase{"PolygonOfTwoCorners", "use base\ncanvas c 2 2\npolygon K 0 0 1 1\nend\n", 3,
                "three corners"},
        BadCase{"BadMode", "use base\ncanvas c 2 2\nmode add\nend\n", 3, "mode set"},
        BadCase{"PivotOutOfRange", "pivot 1.5 0\n", 1, "within 0..1"},
        BadCase{"BadScale", "use base\nframe a\nK\nend\nscale b a 0\n", 5, "between 1 and 16"},
        BadCase{"CropOutside", "use base\nframe a\nKK\nend\ncrop b a 1 0 2 1\n", 5,
                "does not lie within \"a\" (2x1)"},
        BadCase{"BadSwap", "use base\nframe a\nK\nend\nrecolor b a KWr\n", 5, "two characters"},
        BadCase{"NoFrames", "use base\n", 1, "defines no frame"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArtParse, SharedPaletteFaultNamesThePaletteFile) {
    try {
        Parse("use broken\n");
        FAIL();
    } catch (const ParseError& e) {
        EXPECT_EQ(e.file(), "palettes/broken.pal");
        EXPECT_EQ(e.line(), 1);
    }
}

}  // namespace
