#include "platform/render/FrameHash.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/render/Sprite.h"

namespace engine {

namespace {
std::uint64_t Bits(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
std::uint64_t Pair(float a, float b) {
    return Bits(a) | Bits(b) << 32;
}

class Hasher {
public:
    // One multiply-xorshift round per word: fast, and every bit of the input
    // reaches the result. Each round undoes nothing of the last (both steps
    // can be inverted), so a frame that differs from another in one word
    // always differs in its value. The words go round four lanes in turn,
    // whose rounds do not wait on one another.
    void Add(std::uint64_t v) {
        std::uint64_t& h = h_[n_++ & 3];
        h = Round(h ^ v);
    }
    // Two 32-bit values to a word: half the rounds of one each.
    void Add(float a, float b) { Add(Pair(a, b)); }
    void Add(Vector2 v) { Add(v.x, v.y); }
    void Add(const Rect& r) {
        Add(r.x, r.y);
        Add(r.width, r.height);
    }
    void Add(const Color& c) {
        Add(c.r, c.g);
        Add(c.b, c.a);
    }
    // The bytes eight at a time, the length first.
    void Add(std::string_view s) {
        Add(static_cast<std::uint64_t>(s.size()));
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, s.data() + i, 8);
            Add(w);
        }
        if (i < s.size()) {
            std::uint64_t w = 0;
            std::memcpy(&w, s.data() + i, s.size() - i);
            Add(w);
        }
    }
    void Add(const SpriteData* d) {
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(d)));
        if (!d) return;
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(d->picture.get())));
        Add(std::string_view(d->name));
        Add(d->rect);
    }
    std::uint64_t value() const {
        std::uint64_t h = h_[0];
        for (int i = 1; i < 4; ++i) h = Round(h ^ h_[i]);
        return Round(h ^ n_);
    }

private:
    static std::uint64_t Round(std::uint64_t h) {
        h *= 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    }
    std::uint64_t h_[4] = {0x84222325CBF29CE4ull, 0x6A09E667F3BCC908ull, 0xBB67AE8584CAA73Bull,
                           0x3C6EF372FE94F82Bull};
    std::uint64_t n_ = 0;
};

std::uint64_t Small(int a, int b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32;
}
}  // namespace

std::uint64_t HashFrame(const DrawList& world, const OverlayCommand* first, const OverlayCommand* last) {
    Hasher h;
    h.Add(world.background);
    h.Add(world.view.targetSize);
    h.Add(static_cast<std::uint64_t>(world.commands.size()));
    for (const DrawCommand& c : world.commands) {
        h.Add(static_cast<std::uint64_t>(c.kind) | static_cast<std::uint64_t>(c.flipX) << 8 |
              static_cast<std::uint64_t>(c.flipY) << 16 | Bits(c.angle) << 32);
        h.Add(c.sprite);
        h.Add(c.source);
        h.Add(c.box);
        h.Add(c.pivot);
        h.Add(c.color);
        h.Add(Small(c.firstVertex, c.vertexCount));
    }
    h.Add(static_cast<std::uint64_t>(world.vertices.size()));
    for (const DrawVertex& v : world.vertices) {
        h.Add(v.position);
        h.Add(v.color);
    }
    h.Add(static_cast<std::uint64_t>(last - first));
    for (const OverlayCommand* c = first; c != last; ++c) {
        h.Add(static_cast<std::uint64_t>(c->kind) | static_cast<std::uint64_t>(c->flipX) << 8 |
              static_cast<std::uint64_t>(c->flipY) << 16 |
              static_cast<std::uint64_t>(c->clip.has_value()) << 24);
        h.Add(c->rect);
        h.Add(c->color);
        h.Add(c->sprite.data());
        if (c->clip) h.Add(*c->clip);
        if (c->kind == OverlayCommand::Kind::Text) {
            h.Add(std::string_view(c->text));
            h.Add(std::string_view(c->style.font));
            h.Add(static_cast<std::uint32_t>(c->style.size) |
                  static_cast<std::uint64_t>(static_cast<std::uint16_t>(c->style.alignment)) << 32 |
                  static_cast<std::uint64_t>(c->style.wrap) << 48);
            h.Add(c->style.color);
            h.Add(Pair(c->style.lineSpacing, 0));
            h.Add(static_cast<std::uint64_t>(c->style.shown));
        }
    }
    return h.value();
}

}  // namespace engine
