#include "sdk/ads/interstitial/InterstitialAdsCsv1.h"

#include "sdk/ads/AdConst.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/ads/AdsImpl.h"
#include "sdk/ads/PreBid.h"
#include "sdk/core/AnalyticsManager.h"

namespace Zorvane
{
InterstitialAdsCsv1::InterstitialAdsCsv1(AdUnit unit)
    : SingleUnitAds(AdFormat::INTER, AdKind::INTER, InterstitialTag, "OnInterstitial", std::move(unit))
{
}

void InterstitialAdsCsv1::Start()
{
    AnalyticsManager::UserProperty(AdConst::InterstitialUserProperty, "csv1");
    OnApplicationResumeEvent().Connect(this, [this] { CloseIfForgotten(); });
    SingleUnitAds::Start();
}

bool InterstitialAdsCsv1::ShowInterstitialAd(const std::string& placement, const ValueMap& customData,
                                             DismissHandler onDismissHandler, float delay)
{
    if (!IsInterstitialAdReady())
    {
        SendUnshownEvents(m_Format, AdResult::NoAd, placement);
        SendEmptyTrigger(m_Format, placement);
        return false;
    }
    BeginShow(placement, std::move(onDismissHandler));
    SendTriggerEvents(placement, m_BaseAdId, 1);

    const auto show = [this, placement, data = CustomDataText(customData)] {
        Mediation().Show(AdKind::INTER, m_BaseAdId, placement, data);
    };
    if (delay == 0)
        show();
    else
        After(delay, show);
    return true;
}

void InterstitialAdsCsv1::AskMediation()
{
    if (m_AmazonSlotId.empty() || !std::exchange(m_IsFirstLoad, false))
        SingleUnitAds::AskMediation();
    else
        PreBid{AdKind::INTER, m_BaseAdId, m_AmazonSlotId, {}}.Run(this, [this] { SingleUnitAds::AskMediation(); });
}

void InterstitialAdsCsv1::OnHidden(const MediatedAd& ad)
{
    if (!IsOnScreen())
        return;
    SetOnScreen(false);
    AdScreen::Instance().NoteHidden(ad.m_Placement);
    LogEvent("HiddenEvent", ad, ", placement-" + ad.m_Placement);
    ReportLifecycle(AdLifecycle::Dismiss, ReportOf(ad));
    EndShow();
}

AdReport InterstitialAdsCsv1::RevenueReport(const MediatedAd& ad) const
{
    AdReport report = ReportOf(ad);
    report.cacheSize = 0;
    report.storageTime = GetStorageTime();
    return report;
}

// The game is back in front, so an ad that still counts as open has closed without a word.
void InterstitialAdsCsv1::CloseIfForgotten()
{
    if (!IsOnScreen())
        return;
    SetOnScreen(false);
    AdScreen::Instance().NoteHidden();
    EndShow();
}
} // namespace Zorvane
