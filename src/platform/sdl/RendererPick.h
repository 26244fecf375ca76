#pragma once
// What decides the way a window reaches the screen when the player leaves it
// to the game: an OpenGL that is itself software (a virtual display, a
// machine without a graphics driver) costs several times more than drawing
// straight into the window in software.
#include <filesystem>
#include <string_view>

namespace engine {

// True for the renderer names that software OpenGL drivers report.
bool IsSoftwareOpenGl(std::string_view glRendererName);

// Whether the machine shows any graphics device under `devices` (on Linux a
// DRI render node or card, or an NVIDIA device); elsewhere always true.
// Without one, any OpenGL there is can only be software.
bool HasGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace engine
