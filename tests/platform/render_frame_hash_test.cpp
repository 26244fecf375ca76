// The fingerprint a window at rest compares frames by: the same frame gives
// the same value, and every change a player could see gives another.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/FrameHash.h"

using namespace engine;

namespace {

// Holds both halves of what HashFrame reads, so a test can copy a frame by value and change one
// thing in it. The world's tiles keep plain sprite pointers: copies share the same SpriteData, and
// those must outlive each frame that is hashed.
struct Frame {
    DrawList world;
    std::vector<OverlayCommand> overlay;
    // The overlay goes in as a begin and end pointer. Once it is cleared the two are equal, so a
    // hidden interface is hashed as an empty range.
    std::uint64_t Hash() const { return HashFrame(world, overlay.data(), overlay.data() + overlay.size()); }
};

TEST(FrameHash, SameFrameSameValueAnyVisibleChangeAnother) {
    auto floor = std::make_shared<SpriteData>();
    floor->name = "rooms/floor";
    floor->rect = {0, 0, 16, 16};
    // A copy of floor that differs only in name and address, so "another picture" cannot pass
    // because of a different rect.
    auto lamp = std::make_shared<SpriteData>(*floor);
    lamp->name = "rooms/lamp";
    auto icon = std::make_shared<const SpriteData>(*lamp);

    Frame base;
    base.world.background = {0.1f, 0.1f, 0.2f, 1};
    DrawCommand tile;
    tile.sprite = floor.get();
    tile.source = {0, 0, 16, 16};
    tile.box = {16, 32, 16, 16};
    // Pushed before the quad, so commands[0] in the changes below is this tile.
    base.world.commands.push_back(tile);
    base.world.AddQuad({0, 0}, {4, 0}, {4, 1}, {0, 1}, Color::White());
    OverlayCommand button;
    button.kind = OverlayCommand::Kind::Sprite;
    button.sprite = Sprite(icon);
    button.rect = {1056, 96, 128, 128};
    button.color = Color::White();
    OverlayCommand label;
    label.kind = OverlayCommand::Kind::Text;
    label.rect = {80, 440, 1120, 240};
    label.text = "물건 앞에서";
    base.overlay = {button, label};

    // The copy has vectors and strings of its own but the same sprite pointers, so equal values
    // show that where the lists are stored does not count.
    Frame copy = base;
    EXPECT_EQ(copy.Hash(), base.Hash());

    struct Change {
        const char* name;
        std::function<void(Frame&)> apply;
    };
    const Change changes[] = {
        {"background", [](Frame& f) { f.world.background.b = 0.3f; }},
        {"a tile one pixel over", [](Frame& f) { f.world.commands[0].box.x += 1; }},
        {"another frame of a sheet", [](Frame& f) { f.world.commands[0].source.x = 16; }},
        {"another picture", [&](Frame& f) { f.world.commands[0].sprite = lamp.get(); }},
        {"faded", [](Frame& f) { f.world.commands[0].color.a = 0.5f; }},
        {"mirrored", [](Frame& f) { f.world.commands[0].flipX = true; }},
        {"turned", [](Frame& f) { f.world.commands[0].angle = 90; }},
        {"one sprite more", [](Frame& f) { f.world.commands.push_back(f.world.commands[0]); }},
        {"a line moved", [](Frame& f) { f.world.vertices[0].position.y = 0.5f; }},
        {"a button pressed",
         [](Frame& f) {
             f.overlay[0].color = {0.5f, 0.5f, 0.5f, 1};
         }},
        {"a button moved", [](Frame& f) { f.overlay[0].rect.y -= 4; }},
        {"another icon", [](Frame& f) { f.overlay[0].sprite = {}; }},
        {"one more letter typed", [](Frame& f) { f.overlay[1].text += "서"; }},
        {"another language's font", [](Frame& f) { f.overlay[1].style.font = "Japanese"; }},
        {"text colour", [](Frame& f) { f.overlay[1].style.color.a = 0.5f; }},
        {"text size", [](Frame& f) { f.overlay[1].style.size = 32; }},
        {"clipped",
         [](Frame& f) {
             f.overlay[1].clip = Rect{0, 0, 100, 100};
         }},
        {"the interface hidden", [](Frame& f) { f.overlay.clear(); }},
    };
    for (const Change& c : changes) {
        // A new copy for each change keeps the changes from adding up; each is compared with base
        // alone.
        Frame f = base;
        c.apply(f);
        EXPECT_NE(f.Hash(), base.Hash()) << c.name;
    }

    // A picture of another name at an address an old one had is another picture.
    const std::uint64_t original = base.Hash();
    // base still points at floor, so the rename reaches it with no write to the frame. The first
    // value has to be taken before this line, because Hash() reads the sprite anew at each call.
    floor->name = "rooms/wall";
    EXPECT_NE(base.Hash(), original);
}

}  // namespace
