/*
 * Two independent checks tell whether OpenGL would be drawn by the processor: one matches words in
 * a driver's name, the other looks for device files.
 */
#include "platform/sdl/RendererPick.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace engine {

bool IsSoftwareOpenGl(std::string_view glRendererName) {
    std::string name(glRendererName);
    // Lowered first, because the words below are lower case and find is exact: "llvmpipe (LLVM,
    // 256 bits)" matches by its first word.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swiftshader"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

bool HasGraphicsDevice(const std::filesystem::path& devices) {
#if defined(__linux__)
    std::error_code ec;
    if (std::filesystem::exists(devices / "nvidia0", ec)) return true;
    // The error code forms do not throw: a missing "dri" folder sets ec, ends the loop and counts
    // as no device.
    for (auto it = std::filesystem::directory_iterator(devices / "dri", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    (void)devices;
    return true;
#endif
}

}  // namespace engine
