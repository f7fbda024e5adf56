#include "sdk/ads/AdManager.h"

namespace Zorvane
{
void AdManager::Initialize(AdSdkConfig) {}
bool AdManager::IsRemovedAds()
{
    return false;
}
void AdManager::SetRemoveAdsState(bool) {}
void AdManager::RemoveAds() {}
bool AdManager::ShowInterstitial(std::string_view, const ValueMap&, DismissHandler, float)
{
    return false;
}
bool AdManager::ShowRewardedAd(std::string_view, const ValueMap&, const ValueMap&, RewardHandler)
{
    return false;
}
void AdManager::ClearRewardHandler() {}
void AdManager::ShowBanner() {}
void AdManager::HideBanner() {}
} // namespace Zorvane
