#pragma once
// Animation controllers as data: assets/animations/<name>.json lists states
// (each one clip of tracks), parameters and transitions. The format is given
// in docs/animation-and-sound.md. Loading is strict: unknown keys, unknown
// states or parameters, empty or unordered keyframes and missing sprites are
// errors naming the file, the state and the track.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationKey {
    double time = 0;
    nlohmann::json value;
    std::vector<double> numbers;  // the value as numbers, for blending
};

struct AnimationTrack {
    enum class Kind { Sprites, Property } kind = Kind::Sprites;
    std::string component;  // registered type name; "" on a sprite track: SpriteRenderer, else Image
    std::string path;       // child path from the animated object; "" for the object itself
    std::string field = "sprite";
    // Sprite frames.
    std::vector<std::string> sprites;
    double fps = 0;
    // Property keys; numbers and lists of numbers blend linearly unless stepped.
    std::vector<AnimationKey> keys;
    bool stepped = false;

    double Length() const;
    // The frame shown at `t` seconds (wrapping when `loop`).
    size_t FrameAt(double t, bool loop) const;
    nlohmann::json ValueAt(double t) const;
};

struct AnimationEvent {
    double time = 0;
    std::string call;  // an operation on a component of the object
};

struct AnimationState {
    std::string name;
    bool loop = false;
    double speed = 1;
    double length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    std::string onEnd;  // called once when a non-looping clip has played to its end
};

struct AnimationCondition {
    enum class Kind { Bool, Trigger } kind = Kind::Bool;
    std::string parameter;
    bool value = true;
};

struct AnimationTransition {
    int from = -1;  // -1: from any state (never into the state already playing)
    int to = 0;
    std::vector<AnimationCondition> when;  // all must hold
    bool atEnd = false;                    // only once a non-looping clip has finished
};

struct AnimatorController {
    std::string name;
    std::string file;
    std::vector<AnimationState> states;
    int defaultState = 0;
    std::vector<AnimationTransition> transitions;
    std::map<std::string, bool> bools;  // with their starting values
    std::set<std::string> triggers;

    int FindState(std::string_view state) const;
};

// Builds a controller from parsed JSON; throws LoadError naming `fileLabel`.
// Sprite names are checked against the sprite folder when `checkSprites`.
std::shared_ptr<const AnimatorController> ParseAnimatorController(const nlohmann::json& j,
                                                                  const std::string& name,
                                                                  const std::string& fileLabel,
                                                                  bool checkSprites = true);
// Loads (once, then from a cache) assets/animations/<name>.json.
std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view name,
                                                                 std::string* error = nullptr);
// "" (the default): <assets>/animations of the running engine.
void SetAnimationFolder(std::string folder);
std::string AnimationFolder();
void ClearAnimatorControllerCache();

// The scene-data codec for controller fields: the controller's name, or null.
class LoadContext;
template <class T, class Enable>
struct Codec;
template <>
struct Codec<std::shared_ptr<const AnimatorController>, void> {
    static constexpr const char* name = "animation controller";
    static void Read(const nlohmann::json& j, std::shared_ptr<const AnimatorController>& out,
                     LoadContext& ctx);
};

}  // namespace engine
