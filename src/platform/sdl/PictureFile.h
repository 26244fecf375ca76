#pragma once
// PNG pictures for the sprites. Opening one reads only its size, from the
// PNG's header; SDL_image decodes the pixels into an SDL surface the first
// time they are asked for, and they are kept while the picture lives. A room
// opens every picture its close views, diary pages and panels may show, and
// draws few of them at first.
#include <memory>
#include <string>
#include <utility>

namespace engine {

class PictureFile;

// The picture with its size read, or empty with the reason (a missing file,
// one that is no PNG).
std::shared_ptr<PictureFile> OpenPicture(const std::string& file, std::string* error);
// Width and height in pixels.
std::pair<int, int> PictureSize(const PictureFile& picture);
// The decoded pixels (an SDL_Surface), decoded on first use; nullptr when the
// file cannot be decoded, logged once with the file's name.
void* PicturePixels(PictureFile& picture);

}  // namespace engine
