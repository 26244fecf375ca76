#pragma once
// Which UI roles a component plays, looked up per concrete type once: the UI
// pass visits every component under the canvases each frame, and repeated
// dynamic_casts there cost more than the layout itself.
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine::uikind {

struct Kind {
    bool canvas = false, rect = false, graphic = false;
};

inline Kind Of(const Component* c) {
    const std::type_info* t = &typeid(*c);
    // A few types come again and again (a rect, an image, a text): the last
    // ones asked for are kept where no hashing is needed to find them.
    struct Recent {
        const std::type_info* type = nullptr;
        Kind kind;
    };
    static Recent recent[64];
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(t) * 0x9E3779B97F4A7C15ull) >> 58];
    if (slot.type == t) return slot.kind;
    static std::unordered_map<const std::type_info*, Kind> cache;
    auto it = cache.find(t);
    if (it == cache.end())
        it = cache
                 .emplace(t, Kind{dynamic_cast<const Canvas*>(c) != nullptr,
                                  dynamic_cast<const RectTransform*>(c) != nullptr,
                                  dynamic_cast<const Graphic*>(c) != nullptr})
                 .first;
    slot = {t, it->second};
    return it->second;
}

// Casts that the kinds above allow; each of these types has Component as its only base.
inline Graphic* AsGraphic(Component* c) {
    return Of(c).graphic ? static_cast<Graphic*>(c) : nullptr;
}
inline RectTransform* AsRect(Component* c) {
    return Of(c).rect ? static_cast<RectTransform*>(c) : nullptr;
}

}  // namespace engine::uikind
