#pragma once
// The short notice that an item went into the pockets: its picture and its
// name, in a corner clear of the stick, the action button and the upper bar,
// for a few seconds. It takes no touch (everything under it still answers) and
// its name follows the language while it shows.
#include <string>
#include <vector>

#include "base/GameFramework.h"
#include "platform/render/Sprite.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine
class TextSet;

class ItemNotice : public GameFramework {
public:
    // The box shown while the notice stands.
    engine::Ref<engine::GameObject> Box;
    engine::Ref<engine::Image> Icon;
    // The item's name: its label's TextSet gets the five names.
    engine::Ref<TextSet> Name;
    // Played as the notice appears (optional).
    engine::Ref<engine::AudioSource> Sound;
    float ShowSeconds = 2.5f;

    void Awake() override;
    void Update() override;

    // A newer notice takes the place of one still showing.
    void Show(const engine::Sprite& icon, const std::vector<std::string>& names);
    bool Showing() const;

private:
    float left_ = 0;
};
