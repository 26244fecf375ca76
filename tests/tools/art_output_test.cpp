// From text map to PNG file and back, and the tool as the build runs it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Art.h"
#include "Output.h"

namespace fs = std::filesystem;

namespace {

// Whole ints hold each channel, and the defaulted comparison covers all four, so colours that
// differ in alpha alone are unequal.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Reads a PNG back through SDL_image as the game does, as straight RGBA.
std::vector<Rgba> LoadPixels(const std::string& path, int& w, int& h) {
    // The deleter frees the surface on each way out, including the throw below.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> raw(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!raw) throw std::runtime_error(std::string("IMG_Load: ") + IMG_GetError());
    // RGBA32 is the format whose bytes lie in memory as R, G, B, A on any machine, which is what
    // the byte offsets below rely on.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    w = s->w;
    h = s->h;
    std::vector<Rgba> out;
    for (int y = 0; y < h; ++y) {
        // Rows are found through pitch because a surface row may be padded beyond w * 4 bytes. The
        // cast makes the product in a wide type.
        const auto* row =
            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x)
            out.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
    }
    return out;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ArtOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders. Clearing the folder first removes what an interrupted run with the same name
        // left behind.
        dir = fs::temp_directory_path() / ("dr_art_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "palettes");
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the tool reads it.
        std::ofstream(dir / "palettes" / "p.pal") << "K #102030\nW #f0e0d0\nh #ff000080\n";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The folder in rel matters: the tool uses it as the sprite's group, so ui/b.px ends up under
    // out/ui.
    void WriteArt(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
    // Runs the built tool; its standard error lands in `err`.
    int RunTool(const std::string& args) {
        // Passes the palettes folder on each run, so callers give just the remaining arguments.
        // The quotes keep paths with spaces in one piece.
        const std::string cmd = std::string("\"") + DR_PIXELART_TOOL + "\" --palettes \"" +
                                (dir / "palettes").string() + "\" " + args + " 2> \"" +
                                (dir / "err.txt").string() + "\"";
        const int status = std::system(cmd.c_str());
        err = ReadFile(dir / "err.txt");
        // std::system returns a wait status, not the exit code. A tool ended by a signal gives -1,
        // which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
    std::string err;
};

TEST_F(ArtOutput, PngHoldsExactlyThePaletteColours) {
    auto frames = pixelart::ParseArt("use p\nframe a\nKW.\nhKW\nend\n", "a.px",
                                     pixelart::PaletteFolder((dir / "palettes").string()));
    const std::string png = (dir / "a.png").string();
    // An empty string means the file was written; otherwise the result is the error text and shows
    // up in the failure.
    ASSERT_EQ(pixelart::WritePng(frames[0].image, png), "");
    int w = 0, h = 0;
    auto px = LoadPixels(png, w, h);
    ASSERT_EQ(w, 3);
    ASSERT_EQ(h, 2);
    // The list runs row by row, so the pixel at x, y is px[y * 3 + x]. The h that starts the
    // second row is therefore px[3], and its last W is px[5].
    EXPECT_EQ(px[0], (Rgba{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(px[1], (Rgba{0xf0, 0xe0, 0xd0, 255}));
    EXPECT_EQ(px[2].a, 0);
    EXPECT_EQ(px[3], (Rgba{255, 0, 0, 0x80}));  // partial alpha survives unpremultiplied
    EXPECT_EQ(px[5], (Rgba{0xf0, 0xe0, 0xd0, 255}));
}

TEST_F(ArtOutput, ToolWritesSpritesMirrorsAndSidecarsButNotParts) {
    WriteArt("characters/kid.px",
             "use p\npivot 0.25 0\nppu 16\nframe _part\nKW\nend\n"
             "canvas kid_right 3 1\nstamp _part 0 0\nend\nflip kid_left kid_right\n");
    // kid_right is three pixels wide and the stamped part two, which leaves a clear pixel at its
    // right end. Mirrored, that pixel comes first in kid_left.
    ASSERT_EQ(
        RunTool("--out \"" + (dir / "out").string() + "\" \"" + (dir / "characters/kid.px").string() + "\""),
        0)
        << err;
    const fs::path out = dir / "out" / "characters";
    EXPECT_FALSE(fs::exists(out / "_part.png"));
    int w = 0, h = 0;
    auto right = LoadPixels((out / "kid_right.png").string(), w, h);
    auto left = LoadPixels((out / "kid_left.png").string(), w, h);
    ASSERT_EQ(w, 3);
    EXPECT_EQ(right[0], left[2]);
    EXPECT_EQ(right[1], left[1]);
    EXPECT_EQ(right[2].a, 0);
    EXPECT_EQ(left[0].a, 0);
    auto meta = nlohmann::json::parse(ReadFile(out / "kid_left.json"));
    // Mirroring moves the pivot with the picture: 1 - 0.25 = 0.75 across, with the height
    // unchanged.
    EXPECT_FLOAT_EQ(meta["pivot"][0].get<float>(), 0.75f);
    EXPECT_FLOAT_EQ(meta["pivot"][1].get<float>(), 0.0f);
    EXPECT_EQ(meta["pixelsPerUnit"].get<int>(), 16);
}

TEST_F(ArtOutput, FrameWithoutMetadataLosesAStaleSidecar) {
    WriteArt("ui/b.px", "use p\nframe b\nK\nend\n");
    fs::create_directories(dir / "out" / "ui");
    // The source sets neither pivot nor scale, so a sidecar left from an earlier run would give
    // the new picture a pivot it no longer has.
    std::ofstream(dir / "out" / "ui" / "b.json") << "{\"pivot\":[0,0]}";
    ASSERT_EQ(RunTool("--out \"" + (dir / "out").string() + "\" \"" + (dir / "ui/b.px").string() + "\""), 0)
        << err;
    EXPECT_TRUE(fs::exists(dir / "out" / "ui" / "b.png"));
    EXPECT_FALSE(fs::exists(dir / "out" / "ui" / "b.json"));
}

TEST_F(ArtOutput, PruneRemovesPicturesOfFramesThatNoLongerExist) {
    WriteArt("ui/b.px", "use p\nframe kept\nK\nend\n");
    const fs::path out = dir / "out" / "ui";
    fs::create_directories(out);
    std::ofstream(out / "renamed.png") << "old";
    std::ofstream(out / "renamed.json") << "{}";
    // Pruning is meant for sprites and their sidecars, so this text file must survive it.
    std::ofstream(out / "notes.txt") << "not a sprite";
    const std::string args =
        "--out \"" + (dir / "out").string() + "\" \"" + (dir / "ui/b.px").string() + "\"";
    ASSERT_EQ(RunTool(args), 0) << err;
    EXPECT_TRUE(fs::exists(out / "renamed.png"));  // nothing is removed unless asked
    // The second run uses the same arguments plus the flag, so any file that disappears now is the
    // flag's doing.
    ASSERT_EQ(RunTool("--prune " + args), 0) << err;
    EXPECT_TRUE(fs::exists(out / "kept.png"));
    EXPECT_FALSE(fs::exists(out / "renamed.png"));
    EXPECT_FALSE(fs::exists(out / "renamed.json"));
    EXPECT_TRUE(fs::exists(out / "notes.txt"));
}

TEST_F(ArtOutput, ToolFailsNamingFileAndLineAndWritesNoStamp) {
    WriteArt("items/bad.px", "use p\nframe a\nKW\nK\nend\n");
    const std::string file = (dir / "items/bad.px").string();
    const int rc = RunTool("--out \"" + (dir / "out").string() + "\" --stamp \"" + (dir / "stamp").string() +
                           "\" \"" + file + "\"");
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find(file + ":4: "), std::string::npos) << err;
    // A stamp left after a failed run would make the output look up to date.
    EXPECT_FALSE(fs::exists(dir / "stamp"));
}

TEST_F(ArtOutput, SameSpriteFromTwoFilesIsRefused) {
    // The files differ in name but share the folder ui and the frame name a, so both would write
    // ui/a.png.
    WriteArt("ui/one.px", "use p\nframe a\nK\nend\n");
    WriteArt("ui/two.px", "use p\nframe a\nW\nend\n");
    const int rc = RunTool("--out \"" + (dir / "out").string() + "\" \"" + (dir / "ui/one.px").string() +
                           "\" \"" + (dir / "ui/two.px").string() + "\"");
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("\"ui/a\" is already made"), std::string::npos) << err;
}

TEST_F(ArtOutput, BadCommandLineIsAUsageError) {
    // Exit code 2 stands for a wrong command line, while faults in the art give 1. Here --out
    // lacks its value.
    EXPECT_EQ(RunTool("--out"), 2);
    EXPECT_NE(err.find("usage:"), std::string::npos);
    EXPECT_EQ(RunTool("--out x"), 2);  // no files
}

}  // namespace
