#pragma once
// Scripts of the presentation demo scene (assets/scenes/PresentationDemo.json),
// which shows the drawing, animation, UI and sound pieces working together.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace engine {

class AudioSource;
class Text;

// Walks its object round a list of points, playing the four-direction walk
// ("Forward", "Backward", "Left", "Right") of the Animator on the same object
// and standing ("isMoving" false) while paused.
class DemoWalker : public Component {
public:
    std::vector<Vector2> waypoints;
    float speed = 2;  // world units per second
    bool paused = false;

    void TogglePause() { paused = !paused; }
    void Update() override;

private:
    size_t next_ = 0;
    std::string playing_;
};

// A slider's listener: sets the volume of `source` and shows it on `label`.
class DemoVolume : public Component {
public:
    Ref<AudioSource> source;
    Ref<Text> label;

    void SetVolume(float v);
    void Start() override;
};

}  // namespace engine
