// The world's sprite copies through the software renderer: mirrored pictures
// and sheet frames, opaque pictures copied over what is there, see-through
// ones blended, and scaled pictures cut at the target's edge, all showing the
// pixels they should.
#include <gtest/gtest.h>

#include "platform/render/DrawList.h"
#include "platform/render_fixture.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/TextureCache.h"

using namespace engine;
using render_test::Pixel;

namespace {

// Draws sprites into a 12 x 12 surface in memory with SDL's software renderer and compares single
// pixels with the colours the pictures were made of. The fixture writes the pictures, then sets up
// the renderer, the texture cache and a draw list; tests queue commands with Add, and At draws the
// whole list before reading a pixel. The last test needs no renderer and checks the clipping
// arithmetic by itself.
constexpr int kTarget = 12;

class Copy : public ::testing::Test {
protected:
    void SetUp() override {
        // A 4×2 sheet of two 2×2 frames; every pixel its own colour: red = 10·x + 1, green = 10·y + 1.
        render_test::SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32));
        // Rows are indexed as if packed, which holds here because four pixels of four bytes fill a
        // row exactly. Distinct colours let a wrong column, row or frame show up in a single
        // pixel.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                static_cast<Uint32*>(sheet->pixels)[y * 4 + x] = SDL_MapRGBA(
                    sheet->format, static_cast<Uint8>(10 * x + 1), static_cast<Uint8>(10 * y + 1), 0, 255);
        sprites.Save("sheet", sheet.get(), R"({"frames": {"l": [0, 0, 2, 2], "r": [2, 0, 2, 2]}})");
        sprites.Solid("glass", 2, 2, {0, 0, 255, 128});
        // The renderer draws straight into this surface, so it has to outlive the renderer. Its
        // pixel format differs from the pictures', which is why At goes through SDL_GetRGBA.
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_TRUE(renderer);
        textures = std::make_unique<TextureCache>(renderer);
        list.background = Color{1, 1, 1, 1};
        list.view.targetSize = {kTarget, kTarget};
    }
    void TearDown() override {
        // The cache goes first, while its renderer still exists: SDL_DestroyRenderer frees the
        // renderer's textures as well and would leave the cache with dead pointers.
        textures.reset();
        SDL_DestroyRenderer(renderer);
    }
    // Takes the sprite's own frame as the source, so a box of another size scales the picture.
    // Commands are drawn in the order added, later ones on top.
    void Add(const Sprite& s, Rect box, bool flipX = false, bool flipY = false) {
        DrawCommand cmd;
        cmd.sprite = s.data();
        cmd.source = s.data()->rect;
        cmd.box = box;
        cmd.flipX = flipX;
        cmd.flipY = flipY;
        list.commands.push_back(cmd);
    }
    Pixel At(int x, int y) {
        DrawWorld(renderer, list, *textures);
        // SDL may hold draw calls back in a batch; without the flush the surface could still show
        // the old pixels.
        SDL_RenderFlush(renderer);
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(target->pixels)[y * kTarget + x], target->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // Repeats the colour formula from SetUp in sheet coordinates, so the right frame starts at x
    // 2: Sheet(3, 1) is {31, 11, 0, 255}.
    static Pixel Sheet(int x, int y) { return {10 * x + 1, 10 * y + 1, 0, 255}; }

    render_test::SpriteFolder sprites;
    render_test::SurfacePtr target;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    DrawList list;
};

TEST_F(Copy, MirroredFramesShowTheirOwnPixelsTurnedAround) {
    Sprite left = LoadSprite("sheet:l"), right = LoadSprite("sheet:r");
    ASSERT_TRUE(left && right);
    Add(left, {0, 0, 2, 2}, true, false);
    // Mirroring has to stay within the frame. Turned both ways, the box's first pixel shows the
    // frame's (1, 1), which is sheet (3, 1); turning the whole sheet would bring in the left
    // frame.
    Add(right, {4, 0, 2, 2}, true, true);
    Add(right, {8, 0, 2, 2});
    EXPECT_EQ(At(0, 0), Sheet(1, 0));  // the left frame, left-right
    EXPECT_EQ(At(1, 1), Sheet(0, 1));
    EXPECT_EQ(At(4, 0), Sheet(3, 1));  // the right frame, both ways
    EXPECT_EQ(At(5, 1), Sheet(2, 0));
    EXPECT_EQ(At(8, 0), Sheet(2, 0));  // unmirrored next to it, from the same sheet
}

TEST_F(Copy, OpaquePicturesCoverAndSeeThroughOnesBlend) {
    Sprite frame = LoadSprite("sheet:l"), glass = LoadSprite("glass");
    ASSERT_TRUE(frame && glass);
    Add(frame, {0, 0, 2, 2});
    Add(glass, {0, 0, 2, 2});
    list.commands.back().color = Color{1, 1, 1, 1};
    Add(frame, {4, 0, 2, 2});
    list.commands.back().color = Color{1, 1, 1, 0.5f};  // a fading opaque picture blends too
    // Glass of alpha 128 over the frame's {1, 1, 0} leaves about 128 blue and next to no red or
    // green.
    Pixel blended = At(0, 0);
    EXPECT_TRUE(render_test::Near(blended, {0, 0, 128, 255}, 2))
        << blended.r << " " << blended.g << " " << blended.b;
    // Half of {1, 1, 0} over white comes to about 128 in each channel. This is the second time the
    // list is drawn: without a fresh background the picture would blend over its earlier result
    // and give about 64.
    Pixel faded = At(4, 0);
    EXPECT_TRUE(render_test::Near(faded, {128, 128, 128, 255}, 2))
        << faded.r << " " << faded.g << " " << faded.b;
}

TEST_F(Copy, AScaledPictureAcrossTheEdgeShowsTheRightPixelsInside) {
    Sprite frame = LoadSprite("sheet:r");
    ASSERT_TRUE(frame);
    // Target x 0 is 3 pixels into the box, and 3 / 3 = 1 is the frame's second column, sheet x 3.
    // Rows 10 and 11 both fall in the frame's first row. The box ends at -3 + 6 = 3, the first
    // background column.
    Add(frame, {-3, 10, 6, 6});  // three times its size, out at the left and the bottom
    EXPECT_EQ(At(0, 10), Sheet(3, 0));
    EXPECT_EQ(At(2, 11), Sheet(3, 0));
    EXPECT_EQ(At(0, 11), Sheet(3, 0));
    EXPECT_EQ(At(3, 10), (Pixel{255, 255, 255, 255}));  // beside it, the background
}

TEST(ClipScaledCopy, CutsOnlyScaledCopiesThatCrossTheEdge) {
    struct Case {
        const char* what;
        Rect source, box;
        bool visible;
        Rect wantSource, wantBox;
    };
    // In "left half out" the box runs from -4 to 4. The 4 target pixels cut off are 2 source
    // pixels at double size, so the source starts at 2 and the box at 0.
    const Case cases[] = {
        {"unscaled, across the edge: SDL clips it",
         {0, 0, 4, 4},
         {-2, 0, 4, 4},
         true,
         {0, 0, 4, 4},
         {-2, 0, 4, 4}},
        {"scaled, inside", {0, 0, 2, 2}, {2, 2, 4, 4}, true, {0, 0, 2, 2}, {2, 2, 4, 4}},
        {"scaled x2, left half out", {0, 0, 4, 2}, {-4, 0, 8, 4}, true, {2, 0, 2, 2}, {0, 0, 4, 4}},
        {"scaled x2, right edge in mid pixel", {0, 0, 4, 2}, {7, 0, 8, 4}, true, {0, 0, 3, 2}, {7, 0, 5, 4}},
        {"scaled, wholly outside", {0, 0, 2, 2}, {20, 0, 4, 4}, false, {}, {}},
    };
    for (const Case& c : cases) {
        // ClipScaledCopy changes both rectangles in place, so it is handed copies of the constant
        // row.
        Rect source = c.source, box = c.box;
        bool visible = ClipScaledCopy(source, box, kTarget, kTarget);
        EXPECT_EQ(visible, c.visible) << c.what;
        // A copy wholly outside has nothing to draw, and its rectangles are not looked at.
        if (!visible) continue;
        EXPECT_EQ(source.x, c.wantSource.x) << c.what;
        EXPECT_EQ(source.width, c.wantSource.width) << c.what;
        EXPECT_EQ(box.x, c.wantBox.x) << c.what;
        EXPECT_EQ(box.width, c.wantBox.width) << c.what;
        EXPECT_EQ(box.width, c.wantBox.width) << c.what;
    }
}

}  // namespace
