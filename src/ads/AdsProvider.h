#pragma once
// What the game asks of a mobile ads SDK that offers rewarded video. Each
// platform build supplies a provider; the desktop build ships an offline one.
// Providers raise their events on the main thread, from DispatchEvents, which
// the game calls once a frame.
#include <memory>
#include <string>
#include <vector>

#include "ads/AdEvent.h"

namespace ads {

// What one load asks for. The game sends the default request.
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::string> testDevices;
};

class AdRequestBuilder {
public:
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
    std::string Message;
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

// The SDK's single rewarded video ad object.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;

    AdEvent<RewardedVideoAd, AdEventArgs> OnAdLoaded;
    AdEvent<RewardedVideoAd, AdFailedToLoadEventArgs> OnAdFailedToLoad;
    AdEvent<RewardedVideoAd, AdEventArgs> OnAdOpening;
    AdEvent<RewardedVideoAd, AdEventArgs> OnAdStarted;
    AdEvent<RewardedVideoAd, Reward> OnAdRewarded;
    AdEvent<RewardedVideoAd, AdEventArgs> OnAdClosed;
    AdEvent<RewardedVideoAd, AdEventArgs> OnAdLeavingApplication;

    // Starts a load; the outcome arrives later as OnAdLoaded or OnAdFailedToLoad,
    // never from inside this call.
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; does nothing when none is loaded.
    virtual void Show() = 0;
};

class AdsProvider {
public:
    virtual ~AdsProvider() = default;
    virtual void Initialize(const std::string& appId) = 0;
    // The one rewarded video object; shared so that a holder keeps it valid
    // even if the provider is replaced.
    virtual std::shared_ptr<RewardedVideoAd> RewardBasedVideo() = 0;
    // Raises the events that are due at game time `now`.
    virtual void DispatchEvents(double now) = 0;
};

}  // namespace ads
