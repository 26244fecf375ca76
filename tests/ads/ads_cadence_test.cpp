// The automatic show every 300 s of game time, on the controller's persistent
// object, through scene loads and button presses.
#include <gtest/gtest.h>

#include <cmath>

#include "AdsTestSupport.h"
#include "FakeAds.h"
#include "ads/TestAd.h"

using namespace testing_support;

namespace {

constexpr double kStep = 0.25;  // coarse frames keep 15 minutes of game time quick

TEST(AdCadence, ShowsEvery300SecondsFromTheFirstFrameAcrossASceneLoad) {
    ScopedProvider<FakeAds> fake;
    TempAssets assets;
    AdScene scene(assets);
    auto& engine = scene.engine;
    auto& log = scene.log;
    ASSERT_TRUE(engine.LoadSceneNow(0));
    engine.Frame(kStep);
    const double start = engine.time();
    auto* ad = engine.FindObjectOfType<TestAd>();
    ASSERT_NE(ad, nullptr);
    engine::Ref<TestAd> adRef(ad);

    bool pressed = false, loaded = false, sceneChanged = false;
    while (engine.time() < start + 950) {
        const double t = engine.time() - start;
        if (!pressed && t >= 100) {
            pressed = true;
            ad->OnBtnViewAdClicked();  // a press does not move the schedule
        }
        if (!sceneChanged && t >= 150) {
            sceneChanged = true;
            engine.LoadScene(1);
        }
        if (!loaded && t >= 450) {
            loaded = true;
            fake.provider->video->FinishLoad();
        }
        engine.Frame(kStep);
    }

    ASSERT_TRUE(adRef) << "the ad controller did not survive the scene load";
    EXPECT_EQ(engine.activeScene().name, "Other");
    EXPECT_EQ(engine.Find("RoomProp"), nullptr);

    std::vector<double> requests;  // every show request, manual or automatic
    for (auto& l : log.lines)
        if (l.text == "Ad is Not Loaded" || l.text == "View Ad") requests.push_back(l.time - start);
    ASSERT_EQ(requests.size(), 4u) << "expected the press at 100 s and shows at 300, 600 and 900 s";
    const double expected[] = {100, 300, 600, 900};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(requests[i], expected[i], kStep + 1e-6) << "request " << i;
    EXPECT_EQ(fake.provider->video->shows, 1) << "only the 600 s show found a loaded video";
    EXPECT_EQ(log.Count("View Ad"), 1u);
}

}  // namespace
