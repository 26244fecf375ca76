#include "platform/render/FrameHash.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "platform/render/Sprite.h"

namespace engine {

namespace {
class Hasher {
public:
    void Add(std::uint64_t v) {
        // One multiply-xorshift round per word: fast, and every bit of the
        // input reaches the result.
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 29;
    }
    void Add(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
    void Add(bool v) { Add(static_cast<std::uint64_t>(v)); }
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const Rect& r) {
        Add(r.x);
        Add(r.y);
        Add(r.width);
        Add(r.height);
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(std::string_view s) {
        Add(static_cast<std::uint64_t>(s.size()));
        Add(static_cast<std::uint64_t>(std::hash<std::string_view>()(s)));
    }
    void Add(const SpriteData* d) {
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(d)));
        if (!d) return;
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(d->picture.get())));
        Add(std::string_view(d->name));
        Add(d->rect);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0x84222325CBF29CE4ull;
};
}  // namespace

std::uint64_t HashFrame(const DrawList& world, const OverlayCommand* first, const OverlayCommand* last) {
    Hasher h;
    h.Add(world.background);
    h.Add(world.view.targetSize);
    h.Add(static_cast<std::uint64_t>(world.commands.size()));
    for (const DrawCommand& c : world.commands) {
        h.Add(static_cast<int>(c.kind));
        h.Add(c.sprite);
        h.Add(c.source);
        h.Add(c.box);
        h.Add(c.pivot);
        h.Add(c.angle);
        h.Add(c.flipX);
        h.Add(c.flipY);
        h.Add(c.color);
        h.Add(c.firstVertex);
        h.Add(c.vertexCount);
    }
    h.Add(static_cast<std::uint64_t>(world.vertices.size()));
    for (const DrawVertex& v : world.vertices) {
        h.Add(v.position);
        h.Add(v.color);
    }
    h.Add(static_cast<std::uint64_t>(last - first));
    for (const OverlayCommand* c = first; c != last; ++c) {
        h.Add(static_cast<int>(c->kind));
        h.Add(c->rect);
        h.Add(c->color);
        h.Add(c->sprite.data());
        h.Add(c->flipX);
        h.Add(c->flipY);
        h.Add(c->clip.has_value());
        if (c->clip) h.Add(*c->clip);
        if (c->kind == OverlayCommand::Kind::Text) {
            h.Add(std::string_view(c->text));
            h.Add(std::string_view(c->style.font));
            h.Add(c->style.size);
            h.Add(c->style.color);
            h.Add(static_cast<int>(c->style.alignment));
            h.Add(c->style.wrap);
            h.Add(c->style.lineSpacing);
            h.Add(static_cast<std::uint64_t>(c->style.shown));
        }
    }
    return h.value();
}

}  // namespace engine
