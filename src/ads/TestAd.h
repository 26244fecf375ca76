#pragma once
// The rewarded video controller: keeps one rewarded video loaded, shows it
// when its button is pressed and, by itself, every 300 seconds of game time
// for as long as the game runs. A watched ad grants nothing; the ad events
// only go to the log. Its object survives scene loads.
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsProvider.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class TestAd : public engine::Component {
public:
    static constexpr double kRepeatSeconds = 300.0;

    std::shared_ptr<ads::RewardedVideoAd> ad;
    std::string appId;   // from assets/settings/ads.json
    std::string unitId;  // from assets/settings/ads.json
    bool isTest = false;
    std::string deviceId;
    ads::AdRequest request;

    void Awake() override;
    void Start() override;
    void Update() override;

    void LoadAd();
    engine::Routine DelayAd();
    void StartNextDelay();
    void OnBtnViewAdClicked();

    void OnAdLoaded(ads::RewardedVideoAd& sender, const ads::AdEventArgs& args);
    void OnAdFailedToLoad(ads::RewardedVideoAd& sender, const ads::AdFailedToLoadEventArgs& args);
    void OnAdOpening(ads::RewardedVideoAd& sender, const ads::AdEventArgs& args);
    void OnAdStarted(ads::RewardedVideoAd& sender, const ads::AdEventArgs& args);
    void OnAdRewarded(ads::RewardedVideoAd& sender, const ads::Reward& reward);
    void OnAdClosed(ads::RewardedVideoAd& sender, const ads::AdEventArgs& args);
    void OnAdLeavingApplication(ads::RewardedVideoAd& sender, const ads::AdEventArgs& args);

    // False when the identifiers could not be read; the controller then stays idle.
    bool configured() const { return configured_; }

private:
    bool configured_ = false;
    std::vector<ads::Subscription> subscriptions_;
};
