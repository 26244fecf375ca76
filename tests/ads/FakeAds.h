/*
 * Lets a test decide when a load ends and when an ad event fires. FakeVideo raises its events
 * synchronously, inside the call the test makes, and counts loads and shows for later checks.
 * FakeAds hands out one shared video and records app ids and dispatches, while ScopedProvider
 * keeps such a provider installed in MobileAds for the length of a scope.
 */
#pragma once
// An ads provider the tests drive by hand: loads stay pending until the test
// finishes or fails them, and a shown video plays out event by event.
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsProvider.h"
#include "ads/MobileAds.h"

namespace testing_support {

class FakeVideo : public ads::RewardedVideoAd {
public:
    int loads = 0;
    int shows = 0;
    std::vector<std::string> unitIds;
    bool loaded = false;
    bool pending = false;

    void LoadAd(const ads::AdRequest&, const std::string& unitId) override {
        ++loads;
        unitIds.push_back(unitId);
        pending = true;
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!loaded) return;
        ++shows;
        // Cleared before the events, so a handler asking IsLoaded already sees the video as used
        // up; each show needs its own FinishLoad.
        loaded = false;
        OnAdOpening.Raise(*this, {});
        OnAdStarted.Raise(*this, {});
    }

    void FinishLoad() {
        pending = false;
        loaded = true;
        OnAdLoaded.Raise(*this, {});
    }
    void FailLoad() {
        // Cleared before the event because a handler may call LoadAd at once; clearing it
        // afterwards would wipe the new load's flag.
        pending = false;
        OnAdFailedToLoad.Raise(*this, {"No fill"});
    }
    void Reward() { OnAdRewarded.Raise(*this, {"coins", 10}); }
    void Close() { OnAdClosed.Raise(*this, {}); }
    void LeaveApplication() { OnAdLeavingApplication.Raise(*this, {}); }
};

class FakeAds : public ads::AdsProvider {
public:
    std::shared_ptr<FakeVideo> video = std::make_shared<FakeVideo>();
    std::vector<std::string> appIds;
    int dispatches = 0;

    void Initialize(const std::string& appId) override { appIds.push_back(appId); }
    std::shared_ptr<ads::RewardedVideoAd> RewardBasedVideo() override { return video; }
    void DispatchEvents(double) override { ++dispatches; }
};

// Installs a provider for one test and puts the previous one back.
template <class P>
class ScopedProvider {
public:
    template <class... Args>
    explicit ScopedProvider(Args&&... args) {
        auto p = std::make_unique<P>(std::forward<Args>(args)...);
        // Taken before the move, which leaves p empty.
        provider = p.get();
        previous_ = ads::MobileAds::SetProvider(std::move(p));
    }
    ~ScopedProvider() { ads::MobileAds::SetProvider(std::move(previous_)); }
    ScopedProvider(const ScopedProvider&) = delete;
    ScopedProvider& operator=(const ScopedProvider&) = delete;
    P* provider;

private:
    std::unique_ptr<ads::AdsProvider> previous_;
};

}  // namespace testing_support
