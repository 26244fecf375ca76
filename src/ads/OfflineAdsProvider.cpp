/*
 * Acts as a rewarded video SDK with no connection: LoadAd only notes when the load is to fail, and
 * DispatchEvents raises OnAdFailedToLoad once the game time reaches that moment. The optional
 * failure time doubles as the in-flight flag.
 */
#include "ads/OfflineAdsProvider.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ads {

class OfflineAdsProvider::Video : public RewardedVideoAd {
public:
    Video(double delay, Clock clock) : delay_(delay), clock_(std::move(clock)) {}

    // A load while one is in flight joins it, as SDKs do: one request, one
    // outcome, so repeated show requests never multiply the retries.
    void LoadAd(const AdRequest&, const std::string& adUnitId) override {
        if (failAt_) return;
        reason_ = adUnitId.empty() ? "Invalid request: no ad unit id" : "Network Error";
        failAt_ = Now() + delay_;
    }
    bool IsLoaded() const override { return false; }
    void Show() override {}

    void Dispatch(double now) {
        lastNow_ = now;
        if (!failAt_ || now < *failAt_) return;
        // Cleared before the event is raised, since a handler may call LoadAd at once and would
        // otherwise be taken as joining the load that just ended. With a 30 second delay, a load
        // at 10 fails at 40 and a reload from its handler at 70.
        failAt_.reset();
        OnAdFailedToLoad.Raise(*this, AdFailedToLoadEventArgs{reason_});
    }
    bool Loading() const { return failAt_.has_value(); }

private:
    double Now() const {
        if (clock_) return clock_();
        if (auto* e = engine::Engine::CurrentOrNull()) return e->time();
        return lastNow_;
    }

    double delay_;
    Clock clock_;
    std::optional<double> failAt_;
    std::string reason_;
    double lastNow_ = 0;
};

// failDelay_ is declared before video_, so it is already raised to the minimum when the video
// takes it.
OfflineAdsProvider::OfflineAdsProvider(double failDelaySeconds, Clock clock)
    : failDelay_(std::max(failDelaySeconds, kMinFailDelaySeconds)),
      video_(std::make_shared<Video>(failDelay_, std::move(clock))) {}

void OfflineAdsProvider::Initialize(const std::string&) {
    if (initialized_) return;
    initialized_ = true;
    engine::Log::Write("ads: offline provider, rewarded videos will not load");
}

std::shared_ptr<RewardedVideoAd> OfflineAdsProvider::RewardBasedVideo() {
    return video_;
}

void OfflineAdsProvider::DispatchEvents(double now) {
    video_->Dispatch(now);
}

}  // namespace ads
