#pragma once
// PNG pictures for the sprites, decoded by SDL_image into SDL surfaces that
// the engine passes around as opaque shared pointers.
#include <memory>
#include <string>
#include <utility>

namespace engine {

// The decoded picture, or empty with the reason.
std::shared_ptr<void> DecodePicture(const std::string& file, std::string* error);
// Width and height in pixels of a picture DecodePicture made.
std::pair<int, int> PictureSize(const void* picture);

}  // namespace engine
