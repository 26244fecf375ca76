// The ad account identifiers come from assets/settings/ads.json; a broken file
// is named with its fault and leaves the controller idle.
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "FakeAds.h"
#include "ads/AdSettings.h"
#include "ads/TestAd.h"

using namespace testing_support;

namespace {

// This reads the settings from the source tree, not from a temporary copy, so emptying either
// identifier in the real file fails here. ASSERT_TRUE has to come first because the result is
// dereferenced below.
TEST(AdSettings, TheShippedFileHoldsBothIdentifiers) {
    std::string error;
    auto s = ads::LoadAdSettings(ads::AdSettingsPath(DR_SOURCE_ASSETS), &error);
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->appId.empty());
    EXPECT_FALSE(s->unitId.empty());
}

TEST(AdSettings, BrokenFilesAreRefusedWithTheFileAndTheFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // In the last case both required keys are present and correct, yet "unitID" differs from
    // "unitId" in one capital and the whole file is refused.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"appId\": \"a\", ", "not valid JSON"},
        {"[\"a\", \"b\"]", "expected an object"},
        {R"({"unitId": "u"})", "\"appId\" is missing"},
        {R"({"appId": "a"})", "\"unitId\" is missing"},
        {R"({"appId": 12, "unitId": "u"})", "\"appId\" must be a string, found number"},
        {R"({"appId": "a", "unitId": ""})", "\"unitId\" is empty"},
        {R"({"appId": "a", "unitId": "u", "unitID": "v"})", "unknown setting \"unitID\""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ads::ParseAdSettings(c.text, "settings/ads.json", &error)) << c.text;
        // rfind with position 0 can match only at the very start, so the message must begin with
        // the file name that was passed in.
        EXPECT_EQ(error.rfind("settings/ads.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " gave: " << error;
    }
    // A null error pointer is allowed, and '~' and '/' come through in the identifiers unchanged.
    auto ok = ads::ParseAdSettings(R"({"appId": "a~1", "unitId": "a/2"})", "ads.json", nullptr);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->appId, "a~1");
    EXPECT_EQ(ok->unitId, "a/2");
}

TEST(AdSettings, WithoutUsableSettingsTheControllerLogsWhyAndStaysIdle) {
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no file at all
    };
    for (auto c : {Case{"missing", nullptr}, Case{"malformed", "{oops"}}) {
        SCOPED_TRACE(c.name);
        // Declared before the scene, so the fake provider is destroyed after it and stays in place
        // for the scene's whole life.
        ScopedProvider<FakeAds> fake;
        TempAssets assets;
        if (c.contents)
            assets.Write("settings/ads.json", c.contents);
        else
            assets.Remove("settings/ads.json");
        AdScene scene(assets);
        auto& engine = scene.engine;
        auto& log = scene.log;
        ASSERT_TRUE(engine.LoadSceneNow(0));
        engine.Frame(1.0 / 60);
        auto* ad = engine.FindObjectOfType<TestAd>();
        ASSERT_NE(ad, nullptr);
        EXPECT_FALSE(ad->configured());
        EXPECT_TRUE(fake.provider->appIds.empty());
        EXPECT_EQ(fake.provider->video->loads, 0);
        ASSERT_FALSE(log.lines.empty());
        // The reason must be the first line logged, ahead of any other message.
        EXPECT_NE(log.lines[0].text.find("ads.json"), std::string::npos) << log.lines[0].text;
        // A click must not start a load either: the count stays at 0.
        ad->OnBtnViewAdClicked();
        EXPECT_EQ(fake.provider->video->loads, 0);
    }
}

}  // namespace
