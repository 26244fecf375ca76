/*
 * Saves a picture as a PNG and a frame's metadata as JSON, reporting failures as text. WritePng
 * creates the missing folders and WriteSidecar does not, so for a new folder the PNG has to be
 * written first.
 */
#include "Output.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

namespace pixelart {

std::string WritePng(const Image& image, const std::string& path) {
    // The deleter frees the surface on every return path below.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return std::string("cannot make a picture: ") + SDL_GetError();
    for (int y = 0; y < image.height(); ++y) {
        // Rows are stepped by pitch, not width * 4, because SDL may pad them. RGBA32 means the
        // bytes lie in r, g, b, a order on any machine.
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < image.width(); ++x) {
            const Color c = image.at(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) return "cannot create the folder for " + path + ": " + ec.message();
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return "cannot write " + path + ": " + IMG_GetError();
    return {};
}

std::string WriteSidecar(const Frame& frame, const std::string& base) {
    const std::string path = base + ".json";
    if (!frame.pivot && !frame.pixelsPerUnit) {
        // Passing ec keeps remove from throwing; having no old file is the normal case.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return {};
    }
    nlohmann::json meta = nlohmann::json::object();
    // Two plain numbers in braces become a JSON array, such as [0.5,1.0].
    if (frame.pivot) meta["pivot"] = {(*frame.pivot)[0], (*frame.pivot)[1]};
    if (frame.pixelsPerUnit) meta["pixelsPerUnit"] = *frame.pixelsPerUnit;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << meta.dump() << '\n';
    if (!out) return "cannot write " + path;
    return {};
}

}  // namespace pixelart
