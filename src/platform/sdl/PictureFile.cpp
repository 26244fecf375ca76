#include "platform/sdl/PictureFile.h"

#include <SDL_image.h>

namespace engine {

std::shared_ptr<void> DecodePicture(const std::string& file, std::string* error) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    return std::shared_ptr<void>(s, [](void* p) { SDL_FreeSurface(static_cast<SDL_Surface*>(p)); });
}

std::pair<int, int> PictureSize(const void* picture) {
    auto* s = static_cast<const SDL_Surface*>(picture);
    return {s->w, s->h};
}

}  // namespace engine
