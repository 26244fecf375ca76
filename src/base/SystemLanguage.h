#pragma once
// The game's language for a player's system languages: the first of them that
// the game is written in (Korean, English, Japanese, Chinese, Spanish), or
// none, in which case the game keeps its own default.
#include <optional>
#include <string>
#include <vector>

#include "base/Enums.h"

std::optional<LanguageType> LanguageFromLocales(const std::vector<std::string>& locales);

// The same for the running system's preferred languages.
std::optional<LanguageType> SystemLanguage();
