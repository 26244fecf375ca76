#pragma once
// The engine is a static library: a component file that nothing calls would be
// left out of the game, and with it its registration, so scenes could not name
// it. The backend calls this to keep every drawing component in.
namespace engine {

void LinkRenderComponents();

// One per component file, defined there.
void LinkSpriteRenderer();
void LinkLineRenderer();
void LinkParticleEmitter();
void LinkCameras();
void LinkPresentationDemo();

}  // namespace engine
