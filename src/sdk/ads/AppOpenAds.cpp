#include "sdk/ads/AppOpenAds.h"

#include "sdk/ads/AdReporting.h"
#include "sdk/ads/AdsImpl.h"

namespace Zorvane
{
AppOpenAds::AppOpenAds(const std::string& baseAdId)
    : SingleUnitAds(AdFormat::APPOPEN, AdKind::APPOPEN, "ZorvAdsAppOpen", "OnAppOpen", {baseAdId})
{
}

bool AppOpenAds::ShowAppOpenAd(const std::string& placement, const ValueMap& customData,
                               DismissHandler onDismissHandler)
{
    if (!IsAppOpenAdReady())
    {
        SendUnshownEvents(m_Format, AdResult::NoAd, placement);
        return false;
    }
    BeginShow(placement, std::move(onDismissHandler));
    Mediation().Show(AdKind::APPOPEN, m_BaseAdId, placement, CustomDataText(customData));
    return true;
}

void AppOpenAds::OnHidden(const MediatedAd& ad)
{
    SetOnScreen(false);
    AdScreen::Instance().NoteHidden();
    LogEvent("HiddenEvent", ad);
    ReportLifecycle(AdLifecycle::Dismiss, ReportOf(ad));
    EndShow();
}

AdReport AppOpenAds::RevenueReport(const MediatedAd& ad) const
{
    return ReportOf(ad);
}
} // namespace Zorvane
