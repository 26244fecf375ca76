#pragma once
// The base of everything drawn in the world: the sorting layer (by name, from
// project.json) and the order within it. Draw order: layer, then order, then
// the order of the objects in the scene.
#include <string>

#include "platform/Component.h"
#include "platform/render/DrawList.h"

namespace engine {

class Renderer2D : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Appends this renderer's drawing for the view.
    virtual void Collect(DrawList& out, const WorldView& view) const = 0;
};

}  // namespace engine
