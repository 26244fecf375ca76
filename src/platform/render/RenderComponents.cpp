/*
 * Refers to each component file through one call into it.
 */
#include "platform/render/RenderComponents.h"

namespace engine {

void LinkRenderComponents() {
    LinkSpriteRenderer();
    LinkLineRenderer();
    LinkParticleEmitter();
    LinkCameras();
    LinkPresentationDemo();
}

}  // namespace engine
