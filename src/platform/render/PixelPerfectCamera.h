#pragma once
// Sizes an orthographic camera so that one art pixel covers whole pixels of
// the reference resolution: orthographic size = referenceY / (2 * assetsPPU).
// The world target has the reference size and is scaled up by whole factors,
// so the size does not depend on the window. When no follow rig drives the
// camera, this component applies the size to the Camera on its object itself.
#include "platform/Component.h"

namespace engine {

class PixelPerfectCamera : public Component {
public:
    int refResolutionX = 320;
    int refResolutionY = 180;
    int assetsPPU = 16;

    // 0 while the settings are not positive.
    float orthographicSize() const;
    void LateUpdate() override;
};

}  // namespace engine
