/*
 * Reads a PNG's size up front and puts off decoding until the pixels are needed. OpenPicture hands
 * out a PictureFile only after ReadSize has succeeded, so its width and height are already set.
 * PicturePixels triggers the decode, and the surface it returns stays owned by the picture.
 */
#include "platform/sdl/PictureFile.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/Log.h"

namespace engine {

class PictureFile {
public:
    explicit PictureFile(std::string file) : file_(std::move(file)) {}
    ~PictureFile() {
        if (pixels_) SDL_FreeSurface(pixels_);
    }
    // A copy would free the same surface a second time.
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // A PNG opens with its signature and then the IHDR chunk, whose first two
    // fields are the width and the height (big-endian).
    bool ReadSize(std::string* why) {
        std::ifstream in(file_, std::ios::binary);
        if (!in) {
            *why = std::strerror(errno);
            return false;
        }
        // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
        // then width at 16 and height at 20. Zero filling keeps the reads below defined for a
        // shorter file.
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        SDL_RWops* view = SDL_RWFromConstMem(head, static_cast<int>(in.gcount()));
        bool ok = in.gcount() == sizeof head && view && IMG_isPNG(view) != 0 &&
                  std::memcmp(head + 12, "IHDR", 4) == 0;
        if (view) SDL_RWclose(view);
        // Each byte is widened before shifting, so a high first byte cannot overflow a signed int.
        // Bytes 0, 0, 1, 64 give 256 + 64 = 320.
        auto be32 = [&](int at) {
            return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
                   std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
        };
        const std::uint32_t w = be32(16), h = be32(20);
        // The limit of 1048576 a side also keeps both values within int for the casts below.
        if (!ok || w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) {
            *why = "not a PNG picture";
            return false;
        }
        width_ = static_cast<int>(w);
        height_ = static_cast<int>(h);
        return true;
    }

    SDL_Surface* Pixels() {
        // A failed decode is remembered, so later calls return nullptr without reading the file or
        // logging again.
        if (pixels_ || failed_) return pixels_;
        pixels_ = IMG_Load(file_.c_str());
        if (!pixels_) {
            failed_ = true;
            Log::Error("cannot read " + file_ + ": " + IMG_GetError());
        }
        return pixels_;
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::string file_;
    int width_ = 0, height_ = 0;
    SDL_Surface* pixels_ = nullptr;
    bool failed_ = false;
};

std::shared_ptr<PictureFile> OpenPicture(const std::string& file, std::string* error) {
    auto picture = std::make_shared<PictureFile>(file);
    std::string why;
    if (!picture->ReadSize(&why)) {
        if (error) *error = why;
        return nullptr;
    }
    return picture;
}

std::pair<int, int> PictureSize(const PictureFile& picture) {
    return {picture.width(), picture.height()};
}

void* PicturePixels(PictureFile& picture) {
    return picture.Pixels();
}

}  // namespace engine
