#pragma once
// The process-wide ads entry point: the installed provider (the offline one
// unless a platform build or a test installs another).
#include <memory>
#include <string>

#include "ads/AdsProvider.h"

namespace ads::MobileAds {

AdsProvider& Provider();
// Installs `provider` (nullptr: back to a fresh offline provider) and returns
// the one it replaces.
std::unique_ptr<AdsProvider> SetProvider(std::unique_ptr<AdsProvider> provider);
void Initialize(const std::string& appId);

}  // namespace ads::MobileAds
