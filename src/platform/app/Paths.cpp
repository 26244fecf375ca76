/*
 * Picks the assets folder by probing near the running binary, found through /proc/self/exe, and
 * falls back to a path compiled in.
 */
#include "platform/app/Paths.h"

namespace engine::app {

namespace {
// The error code overload makes a missing folder count as no match instead of throwing.
bool HasBuildList(const std::filesystem::path& assets) {
    std::error_code ec;
    return std::filesystem::is_regular_file(assets / "settings" / "build.json", ec);
}
}  // namespace

std::filesystem::path DefaultAssetsDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto dir = exe.parent_path();
        for (auto candidate : {dir / "assets", dir / ".." / "share" / "darkrooms" / "assets"})
            if (HasBuildList(candidate)) return candidate.lexically_normal();
    }
    return DR_SOURCE_ASSETS;
}

}  // namespace engine::app
