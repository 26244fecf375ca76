/*
 * Drives the rewarded video through the installed ads provider. Awake reads the identifiers, Start
 * subscribes to the ad's events and begins the first load, and Update pumps the provider so that
 * those events arrive. A failed load or a closed ad leads to the next load, while a chain of
 * routines tries to show a video at a fixed interval.
 */
#include "ads/TestAd.h"

#include "ads/AdSettings.h"
#include "ads/MobileAds.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(TestAd, engine::Component,
                .Field("isTest", &TestAd::isTest)
                    .Field("deviceId", &TestAd::deviceId)
                    .Method("LoadAd", &TestAd::LoadAd)
                    .Method("OnBtnViewAdClicked", &TestAd::OnBtnViewAdClicked))

void TestAd::Awake() {
    std::string error;
    auto settings = ads::LoadAdSettings(ads::AdSettingsPath(engine().assetsPath()), &error);
    if (!settings) {
        engine::Log::Error("ads: " + error + "; rewarded videos are off");
        return;
    }
    appId = settings->appId;
    unitId = settings->unitId;
    configured_ = true;
}

void TestAd::Start() {
    // Done before the configured check, so the object outlives scene changes even when ads are
    // off.
    engine().DontDestroyOnLoad(gameObject());
    if (!configured_) return;
    ads::MobileAds::Initialize(appId);
    // Without settings ad stays null, and Update, LoadAd and the button handler test it, which is
    // what keeps an unconfigured controller idle.
    ad = ads::MobileAds::Provider().RewardBasedVideo();
    using std::placeholders::_1;
    using std::placeholders::_2;
    // Subscribed before the first LoadAd, so its outcome finds the handlers in place.
    subscriptions_.push_back(ad->OnAdLoaded.Subscribe(std::bind(&TestAd::OnAdLoaded, this, _1, _2)));
    subscriptions_.push_back(
        ad->OnAdFailedToLoad.Subscribe(std::bind(&TestAd::OnAdFailedToLoad, this, _1, _2)));
    subscriptions_.push_back(ad->OnAdOpening.Subscribe(std::bind(&TestAd::OnAdOpening, this, _1, _2)));
    subscriptions_.push_back(ad->OnAdStarted.Subscribe(std::bind(&TestAd::OnAdStarted, this, _1, _2)));
    subscriptions_.push_back(ad->OnAdRewarded.Subscribe(std::bind(&TestAd::OnAdRewarded, this, _1, _2)));
    subscriptions_.push_back(ad->OnAdClosed.Subscribe(std::bind(&TestAd::OnAdClosed, this, _1, _2)));
    subscriptions_.push_back(
        ad->OnAdLeavingApplication.Subscribe(std::bind(&TestAd::OnAdLeavingApplication, this, _1, _2)));
    LoadAd();
    StartRoutine(DelayAd(), "DelayAd");
}

// The SDK's events reach the game here, on the main loop, once a frame.
void TestAd::Update() {
    if (ad) ads::MobileAds::Provider().DispatchEvents(engine().time());
}

void TestAd::LoadAd() {
    if (!ad) return;
    request = ads::AdRequestBuilder().Build();
    ad->LoadAd(request, unitId);
}

engine::Routine TestAd::DelayAd() {
    // Each routine waits once, acts and starts its successor, so attempts come at about 300, 600
    // and 900 seconds after Start; a button press does not move them.
    co_await engine::WaitForSeconds(kRepeatSeconds);
    OnBtnViewAdClicked();
    StartNextDelay();
}

// Calling DelayAd() only creates the next routine; going through a separate
// function keeps compilers from reading it as endless recursion.
void TestAd::StartNextDelay() {
    StartRoutine(DelayAd(), "DelayAd");
}

void TestAd::OnBtnViewAdClicked() {
    if (ad && ad->IsLoaded()) {
        engine::Log::Write("View Ad");
        ad->Show();
        return;
    }
    engine::Log::Write("Ad is Not Loaded");
    // With the offline provider this joins a load already in flight, so repeated presses add no
    // requests.
    LoadAd();
}

void TestAd::OnAdLoaded(ads::RewardedVideoAd&, const ads::AdEventArgs&) {}

void TestAd::OnAdFailedToLoad(ads::RewardedVideoAd&, const ads::AdFailedToLoadEventArgs&) {
    engine::Log::Write("OnAdFailedToLoad");
    // Retries without a pause of its own; the provider's delay before each failure sets the pace.
    LoadAd();
}

void TestAd::OnAdOpening(ads::RewardedVideoAd&, const ads::AdEventArgs&) {
    engine::Log::Write("OnAdOpening");
}

void TestAd::OnAdStarted(ads::RewardedVideoAd&, const ads::AdEventArgs&) {
    engine::Log::Write("OnAdStarted");
}

void TestAd::OnAdRewarded(ads::RewardedVideoAd&, const ads::Reward&) {
    engine::Log::Write("OnAdRewarded");
}

void TestAd::OnAdClosed(ads::RewardedVideoAd&, const ads::AdEventArgs&) {
    engine::Log::Write("OnAdClosed");
    LoadAd();
}

void TestAd::OnAdLeavingApplication(ads::RewardedVideoAd&, const ads::AdEventArgs&) {
    engine::Log::Write("OnAdLeavingApplication");
}
