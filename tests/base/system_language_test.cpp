// The first start's language from the system's preferred languages.
#include <gtest/gtest.h>

#include "base/SystemLanguage.h"

namespace {

// Locales are tried in order of preference and unknown ones passed over, so fr_FR, de, ja gives
// JAPAN. Only the language part decides, whatever its case or separator: ES_es and es-MX both give
// SPAIN. Without a match the answer is nullopt, not a default.
TEST(SystemLanguage, TheFirstLanguageTheGameSpeaksWins) {
    struct Case {
        std::vector<std::string> locales;
        std::optional<LanguageType> language;
    };
    const Case cases[] = {
        {{"ko_KR"}, LanguageType::KOREAN},
        {{"en"}, LanguageType::ENGLISH},
        {{"ja_JP"}, LanguageType::JAPAN},
        {{"zh_CN"}, LanguageType::CHINA},
        {{"zh_TW"}, LanguageType::CHINA},
        {{"es-MX"}, LanguageType::SPAIN},
        {{"ES_es"}, LanguageType::SPAIN},
        {{"fr_FR", "de", "ja"}, LanguageType::JAPAN},
        {{"fr_FR", "de"}, std::nullopt},
        {{"C"}, std::nullopt},
        {{""}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the failing case by its locales.
        std::string what;
        for (auto& l : c.locales) what += l + " ";
        EXPECT_EQ(LanguageFromLocales(c.locales), c.language) << what;
    }
}

}  // namespace
