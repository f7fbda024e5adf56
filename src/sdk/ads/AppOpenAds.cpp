/*
 * Shows app-open ads from a single unit through the mediation. InitializeAppOpenAds() connects the
 * listeners and asks for the first ad; ShowAppOpenAd() starts a show if one is ready, and the
 * hidden event ends it. Only the close and the revenue report are handled here, on top of what
 * SingleUnitAds provides.
 */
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
    // Comes before Show(), so that the handler is in place when the show's events arrive.
    BeginShow(placement, std::move(onDismissHandler));
    Mediation().Show(AdKind::APPOPEN, m_BaseAdId, placement, CustomDataText(customData));
    return true;
}

void AppOpenAds::InitializeAppOpenAds()
{
    MediationEvents& events = Events();
    events.m_Hidden.Connect(this, std::bind_front(&AppOpenAds::OnAppOpenHiddenEvent, this));
    events.m_RevenuePaid.Connect(this, std::bind_front(&AppOpenAds::OnAppOpenRevenuePaidEvent, this));
    events.m_Loaded.Connect(this, std::bind_front(&AppOpenAds::OnAppOpenLoadedEvent, this));
    events.m_LoadFailed.Connect(this, std::bind_front(&AppOpenAds::OnAppOpenLoadFailedEvent, this));
    events.m_Clicked.Connect(this, std::bind_front(&AppOpenAds::OnAppOpenClickedEvent, this));
    events.m_Displayed.Connect(this, std::bind_front(&AppOpenAds::OnAppOpenDisplayedEvent, this));
    events.m_DisplayFailed.Connect(this, std::bind_front(&AppOpenAds::OnAppOpenDisplayFailedEvent, this));
    // Last, so that the answer to this load already has its listeners.
    LoadAd();
}

void AppOpenAds::OnAppOpenHiddenEvent(const MediatedAd& ad)
{
    SetOnScreen(false);
    // Without a placement only the global frequency cap starts.
    AdScreen::Instance().NoteHidden();
    LogEvent("HiddenEvent", ad);
    ReportLifecycle(AdLifecycle::Dismiss, ReportOf(ad));
    // Comes last, so that the screen is marked free and the cap is running before the show is
    // ended.
    EndShow();
}

void AppOpenAds::OnAppOpenRevenuePaidEvent(const MediatedAd& ad) const
{
    OnRevenuePaid(ad, ReportOf(ad));
}
} // namespace Zorvane
