#pragma once
// The game's name and version, shown by --version and the title screen.
#include <string>

namespace GameInfo {
std::string Name();
std::string Version();
}  // namespace GameInfo
