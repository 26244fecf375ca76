#pragma once
// The languages the player's system asks for, most wanted first, as language
// codes with an optional country ("ko", "en_US", "zh_CN"). Empty when the
// system names none (a "C" locale, for one).
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> PreferredLocales();

}  // namespace engine
