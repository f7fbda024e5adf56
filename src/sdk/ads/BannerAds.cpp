/*
 * Runs the banner through one of two systems, the ads manager or the mediation, chosen by a remote
 * switch in InitBannerAds(). The methods that act on the banner branch on that choice and need a
 * unit id. The manager reports back through HandleBackgroundCallback(), the mediation through the
 * listeners that ListenToMediation() connects. On the mediation path a header bid may come first,
 * and InitializeMaxBannerAds() then creates the banner. Either path ends by showing the banner if
 * the game has already asked for it.
 */
#include "sdk/ads/BannerAds.h"

#include "engine/core/Format.h"
#include "sdk/ads/Ad.h"
#include "sdk/ads/AdConst.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/ads/AdsImpl.h"
#include "sdk/ads/PreBid.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/ZorvLogger.h"
#include "services/BiddingService.h"
#include "services/ZorvMaxAdsManager.h"

namespace Zorvane
{
namespace
{
constexpr Vec2Int PhoneSize{320, 50};
constexpr Vec2Int TabletSize{728, 90};
// A window has no notch, so all of it is safe.
constexpr int SafeAreaMinY = 0;

ZorvMaxAdsManager& Manager()
{
    return Provided<ZorvMaxAdsManager>();
}

void Log(std::string_view message)
{
    ZorvLogger::Log("ZorvAdsBanner", message);
}

BannerPlace PlaceOf(AdPosition position)
{
    if (position == AdPosition::Top)
        return BannerPlace::TopCenter;
    return position == AdPosition::Bottom ? BannerPlace::BottomCenter : BannerPlace::Centered;
}
} // namespace

BannerAds& BannerAds::Instance()
{
    return Global<BannerAds>();
}

void BannerAds::InitBannerAds(std::string adUnitId, std::string amazonAppId, std::string amazonSlotId,
                              AdPosition bannerPosition)
{
    m_AdUnitId = std::move(adUnitId);
    m_AmazonAppId = std::move(amazonAppId);
    m_AmazonSlotId = std::move(amazonSlotId);
    m_BannerPosition = bannerPosition;
    // Fixed here for all later calls, so that the system that creates the banner is also the one
    // told to show, hide or destroy it.
    m_IsAndroidBanner = FirebaseRemoteConfig::GetBoolValue(FirebaseRemoteConfig::banner_logic_config,
                                                           FirebaseRemoteConfig::default_banner_logic_config);
    // The ids are stored by now, but a banner destroyed before set-up is not created.
    if (m_IsDestroyed || m_AdUnitId.empty())
        return;
    if (m_IsAndroidBanner)
        InitZorvBanner();
    else
        InitializeBannerAds();
}

void BannerAds::ShowBanner() const
{
    if (m_IsDestroyed || m_AdUnitId.empty())
        return;
    if (m_IsAndroidBanner)
        Manager().showBanner();
    else
        Mediation().ShowBanner(m_AdUnitId);
}

void BannerAds::HideBanner() const
{
    if (m_AdUnitId.empty())
        return;
    if (m_IsAndroidBanner)
        Manager().hideBanner();
    else
        Mediation().HideBanner(m_AdUnitId);
}

void BannerAds::DestroyBanner()
{
    // Set before the unit is checked, so that a call made ahead of InitBannerAds() still stops the
    // banner from being created.
    m_IsDestroyed = true;
    // A bid is started with this owner, and its continuation would go on to create the banner.
    m_PendingBid.Renew();
    if (m_AdUnitId.empty())
        return;
    if (m_IsAndroidBanner)
        Manager().destroyBanner();
    else if (Mediation().IsInitialized())
        Mediation().DestroyBanner(m_AdUnitId);
}

void BannerAds::SetBannerCustomData(const ValueMap& customData) const
{
    if (m_AdUnitId.empty())
        return;
    if (m_IsAndroidBanner)
        Manager().setCustomData(CustomDataText(customData));
    else
        Mediation().SetBannerCustomData(m_AdUnitId, CustomDataText(customData));
}

void BannerAds::HandleBackgroundCallback(const std::string& function, const std::string& args, const std::string& args1)
{
    using namespace AdsManagerEvent;
    // While the mediation draws the banner, its own listeners do this work and the manager's
    // messages are ignored.
    if (!m_IsAndroidBanner)
        return;

    if (function == BannerLoaded)
    {
        Log("OnBannerAdLoadedEvent: value-" + args);
        m_IsBannerLoaded = true;
    }
    else if (function == BannerLoadFailed)
        Log("OnBannerAdLoadFailedEvent: value-" + args + ", error-" + args1);
    else if (function == BannerClicked)
        Log("OnBannerAdClickedEvent: value-" + args);
    else if (function == BannerExpanded)
        Log("OnBannerAdExpandedEvent: value-" + args);
    else if (function == BannerCollapsed)
        Log("OnBannerAdCollapsedEvent: value-" + args);
    else if (function == BannerRevenuePaid)
        OnManagerRevenuePaid(args);
}

void BannerAds::InitZorvBanner()
{
    Manager().createBanner(m_AdUnitId, m_AmazonSlotId, static_cast<int>(m_BannerPosition), GetSafeMargins());
    ShowIfWanted();
}

void BannerAds::InitializeBannerAds()
{
    // A bid needs both ids of the header bidder; without them, or with the bidder not ready, the
    // banner is created at once without a bid.
    if (m_AmazonAppId.empty() || m_AmazonSlotId.empty())
        return InitializeMaxBannerAds();
    if (!Provided<BiddingService>().IsInitialized())
    {
        ZorvLogger::Log("The header bidder is not initialised");
        return InitializeMaxBannerAds();
    }
    Manager().setAmazonSlotId(m_AmazonAppId);
    const PreBid bid{AdKind::BANNER, m_AdUnitId, m_AmazonSlotId, Mediation().IsTablet() ? TabletSize : PhoneSize};
    // Creation waits for the bid's continuation, and ShowIfWanted() then catches up on a wish made
    // meanwhile.
    bid.Run(&m_PendingBid, [this] { InitializeMaxBannerAds(); });
}

void BannerAds::InitializeMaxBannerAds()
{
    // Connected before the banner is created, since it loads its ads by itself from then on.
    ListenToMediation();
    Mediation().CreateBanner(m_AdUnitId, PlaceOf(m_BannerPosition));
    // With an alpha of 0 the area behind the ad stays transparent.
    Mediation().SetBannerBackgroundColor(m_AdUnitId, Color{0, 0, 0, 0});
    ShowIfWanted();
}

void BannerAds::ListenToMediation()
{
    MediationEvents& events = Mediation().Events(AdKind::BANNER);
    events.m_Clicked.Connect(this, [](const MediatedAd&) { Log("OnBannerAdClickedEvent"); });
    events.m_Loaded.Connect(this, [this](const MediatedAd& ad) {
        Log("OnBannerAdLoadedEvent " + ad.m_Network);
        m_IsBannerLoaded = true;
    });
    events.m_LoadFailed.Connect(this, [](const std::string&, const MediationError& error) {
        Log(Format("OnBannerAdLoadFailedEvent : {0} - {1}", error.m_Code, error.m_Message));
    });
    events.m_RevenuePaid.Connect(this, [](const MediatedAd& ad) {
        Log("OnAdRevenuePaidEvent " + ad.m_Network + " " + ad.m_Format);
        // House ads are logged but bring no revenue report.
        if (ad.m_Network != AdConst::HouseNetwork)
            ReportRevenue(ReportOf(ad));
    });
}

void BannerAds::ShowIfWanted() const
{
    if (AdScreen::Instance().IsBannerShown)
        ShowBanner();
}

std::string BannerAds::GetSafeMargins() const
{
    // With SafeAreaMinY at 0 both branches give 0,0,0,0; another value would change the second
    // number for a banner at the top.
    return m_BannerPosition == AdPosition::Top ? Format("0,{0},0,0", SafeAreaMinY) : "0,0,0,0";
}

void BannerAds::OnManagerRevenuePaid(const std::string& adJson)
{
    const std::optional<ZorvAdInfo> ad = DeserializeAdInfo(adJson);
    if (!ad || ad->networkName == AdConst::HouseNetwork)
        return;
    Log(DescribeAdEvent("OnBannerAdRevenuePaidEvent", ReportOf(*ad)) + ", waterfall-" + ad->waterfall);
    ReportRevenue(ReportOf(*ad));
}

void BannerAds::ReportRevenue(AdReport ad)
{
    // The report came by value, so the caller's own keeps its waterfall.
    ad.waterfall.clear();
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, ad);
}
} // namespace Zorvane
