/*
 * Turns SDL's preferred locales, in SDL's order, into strings like "en_US", or "en" without a
 * country; empty when SDL gives no list.
 */
#include <SDL.h>

#include "platform/Locale.h"

namespace engine {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return out;
    for (const SDL_Locale* l = list; l->language; ++l) {
        std::string code = l->language;
        if (l->country) code += std::string("_") + l->country;
        out.push_back(std::move(code));
    }
    SDL_free(list);
    return out;
}

}  // namespace engine
