/*
 * Routes ads calls to one process-wide provider, which is created on first use.
 */
#include "ads/MobileAds.h"

#include "ads/OfflineAdsProvider.h"

namespace ads::MobileAds {

namespace {
std::unique_ptr<AdsProvider>& Installed() {
    static std::unique_ptr<AdsProvider> provider;
    return provider;
}
}  // namespace

AdsProvider& Provider() {
    auto& p = Installed();
    if (!p) p = std::make_unique<OfflineAdsProvider>();
    return *p;
}

std::unique_ptr<AdsProvider> SetProvider(std::unique_ptr<AdsProvider> provider) {
    // The old provider moves out to the caller, so references taken from Provider() last only as
    // long as the caller keeps it.
    auto previous = std::move(Installed());
    Installed() = std::move(provider);
    return previous;
}

void Initialize(const std::string& appId) {
    Provider().Initialize(appId);
}

}  // namespace ads::MobileAds
