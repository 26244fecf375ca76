// The desktop build's offline provider: loads fail later, as a phone's SDK
// does without a network, and the controller's immediate retry stays calm.
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "FakeAds.h"
#include "ads/OfflineAdsProvider.h"
#include "ads/TestAd.h"

using namespace testing_support;

namespace {

TEST(OfflineAds, AFailedLoadArrivesAfterTheDelayAndNeverInsideTheLoad) {
    double now = 10;
    ads::OfflineAdsProvider provider(2.0, [&] { return now; });
    auto video = provider.RewardBasedVideo();
    int failures = 0;
    std::string message;
    auto sub =
        video->OnAdFailedToLoad.Subscribe([&](ads::RewardedVideoAd&, const ads::AdFailedToLoadEventArgs& a) {
            ++failures;
            message = a.Message;
        });
    video->LoadAd(ads::AdRequestBuilder().Build(), "unit");
    EXPECT_EQ(failures, 0);
    provider.DispatchEvents(10);
    provider.DispatchEvents(11.99);
    EXPECT_EQ(failures, 0);
    provider.DispatchEvents(12);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(message, "Network Error");
    EXPECT_FALSE(video->IsLoaded());
    video->Show();  // nothing to show; must not raise anything
    // The failure was spent at 12, so a much later dispatch must not repeat it.
    provider.DispatchEvents(100);
    EXPECT_EQ(failures, 1);
}

// Each retry is made inside the failure event and is due two seconds after it, which gives 2, 4,
// 6, 8 and 10 rather than a burst.
TEST(OfflineAds, ARetryFromTheFailureHandlerWaitsForItsOwnDelay) {
    double now = 0;
    ads::OfflineAdsProvider provider(2.0, [&] { return now; });
    auto video = provider.RewardBasedVideo();
    std::vector<double> failedAt;
    auto sub = video->OnAdFailedToLoad.Subscribe(
        [&](ads::RewardedVideoAd& sender, const ads::AdFailedToLoadEventArgs&) {
            failedAt.push_back(now);
            sender.LoadAd({}, "unit");
        });
    video->LoadAd({}, "unit");
    // The loop variable is also the provider's clock, so a retry is timed from the dispatch that
    // caused it.
    for (now = 0; now <= 10.0001; now += 0.5) provider.DispatchEvents(now);
    EXPECT_EQ(failedAt, (std::vector<double>{2, 4, 6, 8, 10}));
}

// The loads at 1 neither queue up nor add failures. The second dispatch, ten seconds on, would
// bring out any that had been kept.
TEST(OfflineAds, LoadsWhileOneIsInFlightJoinIt) {
    double now = 0;
    ads::OfflineAdsProvider provider(2.0, [&] { return now; });
    auto video = provider.RewardBasedVideo();
    int failures = 0;
    auto sub = video->OnAdFailedToLoad.Subscribe([&](auto&, auto&) { ++failures; });
    video->LoadAd({}, "unit");
    now = 1;
    video->LoadAd({}, "unit");
    video->LoadAd({}, "unit");
    now = 5;
    provider.DispatchEvents(now);
    provider.DispatchEvents(now + 10);
    EXPECT_EQ(failures, 1);
}

// Zero, negative and fractional delays such as 0.5 become 1, while 1 and above pass through
// unchanged. The floor keeps a controller that retries at once from failing on every dispatch.
TEST(OfflineAds, DelaysUnderASecondAreRaisedToOne) {
    struct Case {
        double asked, used;
    };
    for (auto c : {Case{0, 1}, Case{-3, 1}, Case{0.5, 1}, Case{1, 1}, Case{2, 2}, Case{7.5, 7.5}})
        EXPECT_DOUBLE_EQ(ads::OfflineAdsProvider(c.asked).failDelaySeconds(), c.used) << c.asked;
}

TEST(OfflineAds, TheControllerRetriesTwiceAMinuteOfGameTime) {
    ScopedProvider<ads::OfflineAdsProvider> offline;  // the desktop default, timed by the engine
    TempAssets assets;
    AdScene scene(assets);
    auto& engine = scene.engine;
    auto& log = scene.log;
    ASSERT_TRUE(engine.LoadSceneNow(0));
    const double delay = ads::OfflineAdsProvider::kDefaultFailDelaySeconds;
    while (engine.time() < 3 * delay + 1) engine.Frame(1.0 / 60);

    auto times = log.TimesOf("OnAdFailedToLoad");
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GE(times[0], delay);
    // Failures surface only when a frame dispatches them, so a gap may exceed the delay slightly,
    // here by less than two frames; the 1e-9 allows for rounding in the summed time.
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], delay - 1e-9);
        EXPECT_LT(times[i] - times[i - 1], delay + 2.0 / 60);
    }
    // The notice appears once, however many loads fail.
    EXPECT_EQ(log.Count("ads: offline provider, rewarded videos will not load"), 1u);
}

}  // namespace
