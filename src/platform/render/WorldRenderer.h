#pragma once
// Turns the open scenes into a draw list for the rendering camera: every
// active, enabled Renderer2D, sorted by sorting layer, then sorting order,
// then scene order (persistent objects first, depth first).
#include "platform/render/DrawList.h"

namespace engine {

class Engine;
class Renderer2D;

// `targetSize`: the world target in pixels (the reference resolution).
void BuildWorldDrawList(Engine& engine, Vector2 targetSize, DrawList& out);

// The renderers in drawing order (what BuildWorldDrawList draws).
std::vector<Renderer2D*> SortedRenderers(Engine& engine);

}  // namespace engine
