#pragma once
// The desktop build's ads provider. There is no ads network on the desktop, so
// it behaves as a mobile SDK does on a phone without a connection: every load
// fails with a network error once the request has timed out, and nothing is
// ever shown. The failure comes on a later frame, a realistic while after the
// load (the half minute a phone's request takes to time out), so a caller
// that retries at once from the failure handler retries twice a minute, not
// in a tight loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdsProvider.h"

namespace ads {

class OfflineAdsProvider : public AdsProvider {
public:
    using Clock = std::function<double()>;
    static constexpr double kDefaultFailDelaySeconds = 30.0;
    static constexpr double kMinFailDelaySeconds = 1.0;

    // `clock` gives the game time a load starts at (the running engine's time
    // when empty). Delays under a second are raised to one.
    explicit OfflineAdsProvider(double failDelaySeconds = kDefaultFailDelaySeconds, Clock clock = {});

    void Initialize(const std::string& appId) override;
    std::shared_ptr<RewardedVideoAd> RewardBasedVideo() override;
    void DispatchEvents(double now) override;

    double failDelaySeconds() const { return failDelay_; }
    bool initialized() const { return initialized_; }

private:
    class Video;
    double failDelay_;
    bool initialized_ = false;
    std::shared_ptr<Video> video_;
};

}  // namespace ads
