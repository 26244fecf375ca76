/*
 * Reduces each locale name to its leading letters in lower case and maps the first code it knows
 * to a LanguageType, with SystemLanguage supplying the platform's list.
 */
#include "base/SystemLanguage.h"

#include <algorithm>
#include <cctype>

#include "platform/Locale.h"

std::optional<LanguageType> LanguageFromLocales(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        // "ko", "ko_KR", "ko-KR.UTF-8": the letters before the first separator.
        std::string code;
        for (char c : locale) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // The whole code must match, so "eng" is skipped; {"fr_FR", "es_ES"} passes over "fr" and
        // gives SPAIN.
        if (code == "ko") return LanguageType::KOREAN;
        if (code == "en") return LanguageType::ENGLISH;
        if (code == "ja") return LanguageType::JAPAN;
        if (code == "zh") return LanguageType::CHINA;
        if (code == "es") return LanguageType::SPAIN;
    }
    return std::nullopt;
}

std::optional<LanguageType> SystemLanguage() {
    return LanguageFromLocales(engine::PreferredLocales());
}
