#pragma once
// What a game controller's buttons stand for (assets/settings/gamepad.json):
// each button holds one of the keys the game reads, so a pad plays the game
// exactly as the keyboard does.
//   { "buttons": { "A": "Space", "B": "Escape", "DPadUp": "Up", "StickUp": "Up" } }
#include <filesystem>

#include "platform/Input.h"

namespace engine::app {

// A missing file binds nothing; a broken entry is logged with the file and
// left out, the others still bind.
PadBindings ReadPadBindings(const std::filesystem::path& assetsDir);

}  // namespace engine::app
