// The rewarded video controller against a provider the test drives: what each
// ad event logs and which loads and shows it causes.
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "FakeAds.h"
#include "ads/TestAd.h"

using namespace testing_support;

namespace {

constexpr double kFrame = 1.0 / 60;

// Member order matters here. The fake provider is installed before an engine exists, so the
// controller finds it when it starts, and it is put back only after the engine is gone. The log
// reads the time through current, so lines written before SetUp assigns it get time 0.
class AdFlow : public ::testing::Test {
protected:
    ScopedProvider<FakeAds> fake;
    TempAssets assets;
    engine::Engine* current = nullptr;
    CapturedLog log{&current};
    std::unique_ptr<engine::Engine> engine;
    TestAd* ad = nullptr;

    void SetUp() override {
        engine::EngineConfig cfg;
        cfg.assetsDir = assets.root();
        engine = std::make_unique<engine::Engine>(cfg);
        current = engine.get();
        std::string error;
        ASSERT_TRUE(engine->LoadSceneNow(0, &error)) << error;
        engine->Frame(kFrame);
        ad = engine->FindObjectOfType<TestAd>();
        ASSERT_NE(ad, nullptr);
    }
    // The table test also calls this in mid-test, so it must leave the fixture ready for another
    // SetUp.
    void TearDown() override {
        engine.reset();
        current = nullptr;
    }
    FakeVideo& video() { return *fake.provider->video; }

    // Press goes through the controller; the other steps are raised on the video, as the ad
    // service would.
    enum class Step { Fail, Finish, Press, Reward, Close, Leave };
    void Do(Step s) {
        switch (s) {
            case Step::Fail:
                video().FailLoad();
                break;
            case Step::Finish:
                video().FinishLoad();
                break;
            case Step::Press:
                ad->OnBtnViewAdClicked();
                break;
            case Step::Reward:
                video().Reward();
                break;
            case Step::Close:
                video().Close();
                break;
            case Step::Leave:
                video().LeaveApplication();
                break;
        }
    }
};

// One frame after the scene load, with no press, the provider has received the app id once and one
// load for the unit. The controller is persistent and its timed routine is running, and a normal
// start logs nothing.
TEST_F(AdFlow, StartInitialisesWithTheSettingsAndLoadsForTheUnit) {
    EXPECT_EQ(fake.provider->appIds, std::vector<std::string>{"ca-app-pub-1111~2222"});
    EXPECT_EQ(video().unitIds, std::vector<std::string>{"ca-app-pub-1111/3333"});
    EXPECT_TRUE(engine->IsPersistent(ad->gameObject()));
    EXPECT_TRUE(ad->IsRoutineRunning("DelayAd"));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(AdFlow, EachEventLogsItsNameAndRequestsTheLoadsItShould) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> logged;
        int loads;  // counting the load at start
        int shows;
    };
    using enum Step;
    // The load at start is included: three failures give 1 + 3 = 4, as each one asks again at
    // once. A press adds a load only when nothing is loaded, and closing adds one for the next
    // video, so both of those rows end at 2.
    const Case cases[] = {
        {"every failure is retried once",
         {Fail, Fail, Fail},
         {"OnAdFailedToLoad", "OnAdFailedToLoad", "OnAdFailedToLoad"},
         4,
         0},
        {"a finished load logs nothing", {Finish}, {}, 1, 0},
        {"press while loaded shows", {Finish, Press}, {"View Ad", "OnAdOpening", "OnAdStarted"}, 1, 1},
        {"press while not loaded loads", {Press}, {"Ad is Not Loaded"}, 2, 0},
        {"watched to the end, then closed, loads again",
         {Finish, Press, Reward, Close},
         {"View Ad", "OnAdOpening", "OnAdStarted", "OnAdRewarded", "OnAdClosed"},
         2,
         1},
        {"leaving the application only logs",
         {Finish, Press, Leave},
         {"View Ad", "OnAdOpening", "OnAdStarted", "OnAdLeavingApplication"},
         1,
         1},
        {"a second press after a show finds nothing loaded",
         {Finish, Press, Press},
         {"View Ad", "OnAdOpening", "OnAdStarted", "Ad is Not Loaded"},
         2,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Swapped between TearDown and SetUp, so that the old controller is gone and the new one
        // subscribes to a video whose counts start at zero.
        fake.provider->video = std::make_shared<FakeVideo>();
        SetUp();
        log.Clear();
        for (auto step : c.steps) Do(step);
        EXPECT_EQ(log.Texts(), c.logged);
        EXPECT_EQ(video().loads, c.loads);
        EXPECT_EQ(video().shows, c.shows);
    }
}

// The next video is requested on close, not on reward, so the count stays at the one load from the
// start.
TEST_F(AdFlow, ARewardLeavesTheControllerAsItWas) {
    video().FinishLoad();
    ad->OnBtnViewAdClicked();
    const auto requestBefore = ad->request.keywords;
    video().Reward();
    EXPECT_EQ(video().loads, 1);
    EXPECT_EQ(ad->unitId, "ca-app-pub-1111/3333");
    EXPECT_EQ(ad->request.keywords, requestBefore);
}

TEST_F(AdFlow, TheControllerHandsTheProviderItsEventsEveryFrame) {
    // Measured as a difference, because SetUp has already run a frame.
    const int before = fake.provider->dispatches;
    for (int i = 0; i < 5; ++i) engine->Frame(kFrame);
    EXPECT_EQ(fake.provider->dispatches - before, 5);
}

// Destroying the controller must take its handlers off the video, which outlives it; one left
// behind would be called on a dead object. The failure raised afterwards is therefore neither
// logged nor retried, and loads stays at 1.
TEST_F(AdFlow, ADestroyedControllerHearsNoMoreEvents) {
    EXPECT_EQ(video().OnAdFailedToLoad.HandlerCount(), 1u);
    engine->Destroy(ad->gameObject());
    // The counts are read after another frame, so the test does not demand that Destroy
    // unsubscribes immediately.
    engine->Frame(kFrame);
    EXPECT_EQ(video().OnAdFailedToLoad.HandlerCount(), 0u);
    EXPECT_EQ(video().OnAdClosed.HandlerCount(), 0u);
    video().FailLoad();
    EXPECT_EQ(log.Count("OnAdFailedToLoad"), 0u);
    EXPECT_EQ(video().loads, 1);
}

}  // namespace
