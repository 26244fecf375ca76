#pragma once
// Which UI roles a component plays, looked up per concrete type once: the UI
// pass visits every component under the canvases each frame, and repeated
// dynamic_casts there cost more than the layout itself.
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
    static std::unordered_map<const std::type_info*, Kind> cache;
    const std::type_info* t = &typeid(*c);
    auto it = cache.find(t);
    if (it != cache.end()) return it->second;
    Kind k{dynamic_cast<const Canvas*>(c) != nullptr, dynamic_cast<const RectTransform*>(c) != nullptr,
           dynamic_cast<const Graphic*>(c) != nullptr};
    cache.emplace(t, k);
    return k;
}

// Casts that the kinds above allow; each of these types has Component as its only base.
inline Graphic* AsGraphic(Component* c) {
    return Of(c).graphic ? static_cast<Graphic*>(c) : nullptr;
}
inline RectTransform* AsRect(Component* c) {
    return Of(c).rect ? static_cast<RectTransform*>(c) : nullptr;
}

}  // namespace engine::uikind
