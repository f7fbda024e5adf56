#pragma once

#include "engine/core/Lifetime.h"
#include "sdk/ads/AdSdkConfig.h"
#include "sdk/core/AdReport.h"
#include "sdk/core/ValueMap.h"

namespace Zorvane
{
// The game's one banner. A remote switch decides at set-up whether the ads manager or the mediation draws it; both load
// its ads by themselves. Until it has a unit, nothing happens.
class BannerAds : public Owner
{
public:
    static BannerAds& Instance();

    void InitBannerAds(std::string adUnitId, std::string amazonAppId, std::string amazonSlotId,
                       AdPosition bannerPosition);
    void ShowBanner() const;
    void HideBanner() const;
    // For the rest of the run, even if it has not been set up yet.
    void DestroyBanner();
    void SetBannerCustomData(const ValueMap& customData) const;
    bool IsBannerLoaded() const { return m_IsBannerLoaded; }

    void HandleBackgroundCallback(const std::string& function, const std::string& args, const std::string& args1);

private:
    void InitZorvBanner();
    void InitializeBannerAds();
    void InitializeMaxBannerAds();
    void ListenToMediation();
    void ShowIfWanted() const;
    std::string GetSafeMargins() const;
    static void OnManagerRevenuePaid(const std::string& adJson);
    static void ReportRevenue(AdReport ad);

    std::string m_AdUnitId;
    std::string m_AmazonAppId;
    std::string m_AmazonSlotId;
    AdPosition m_BannerPosition = AdPosition::Bottom;
    bool m_IsAndroidBanner = false;
    bool m_IsDestroyed = false;
    bool m_IsBannerLoaded = false;
    Owner m_PendingBid;
};
} // namespace Zorvane
