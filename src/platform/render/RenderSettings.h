#pragma once
// The drawing settings of the project (assets/settings/project.json): the
// fixed reference resolution the world is drawn at, the art's pixels per unit
// and the sorting layers from back to front.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RenderSettings {
    int referenceWidth = 320;
    int referenceHeight = 180;
    float pixelsPerUnit = 16;
    std::vector<std::string> sortingLayers{"Default"};

    // Position of the layer from the back; unknown names draw as "Default"
    // (with one warning per name) so a typo never hides a sprite.
    int SortingLayerIndex(std::string_view name) const;
};

// Read once per assets folder; a missing or broken file logs the reason and
// gives the defaults above.
const RenderSettings& RenderSettingsFor(const std::filesystem::path& assetsDir);
// For tests that rewrite the settings file.
void ForgetRenderSettings();

}  // namespace engine
