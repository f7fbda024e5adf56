/*
 * Shows the base unit's single interstitial through the mediation. Start() connects the
 * mediation's events and then asks for the first ad, and most of the load and show handling is
 * passed on to SingleUnitAds. A close is taken from the hidden event or from the game's return,
 * whichever comes first, and the on-screen flag makes the other one do nothing.
 */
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
    InitializeInterstitialAds();
}

// On false the handler has been dropped uncalled.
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

    // Holds its own copies of the placement and the data text, since the caller's references may
    // be gone when a delayed show runs.
    const auto show = [this, placement, data = CustomDataText(customData)] {
        Mediation().Show(AdKind::INTER, m_BaseAdId, placement, data);
    };
    if (delay == 0)
        show();
    else
        After(delay, show);
    return true;
}

void InterstitialAdsCsv1::InitializeInterstitialAds()
{
    MediationEvents& events = Events();
    events.m_Hidden.Connect(this, std::bind_front(&InterstitialAdsCsv1::OnInterstitialHiddenEvent, this));
    events.m_RevenuePaid.Connect(this, std::bind_front(&InterstitialAdsCsv1::OnInterstitialRevenuePaidEvent, this));
    events.m_Loaded.Connect(this, std::bind_front(&InterstitialAdsCsv1::OnInterstitialLoadedEvent, this));
    events.m_LoadFailed.Connect(this, std::bind_front(&InterstitialAdsCsv1::OnInterstitialLoadFailedEvent, this));
    events.m_Clicked.Connect(this, std::bind_front(&InterstitialAdsCsv1::OnInterstitialClickedEvent, this));
    events.m_Displayed.Connect(this, std::bind_front(&InterstitialAdsCsv1::OnInterstitialDisplayedEvent, this));
    events.m_DisplayFailed.Connect(this, std::bind_front(&InterstitialAdsCsv1::OnInterstitialDisplayFailedEvent, this));
    // There is no waiting time here, so this can run before the hidden event, which is then
    // ignored.
    OnApplicationResumeEvent().Connect(this, [this] { CloseIfForgotten(); });
    // Comes last so that the handlers are connected before the first answer.
    LoadAd();
}

void InterstitialAdsCsv1::AskMediation()
{
    // The flag is only touched if there is a slot. The first call then gets true and goes through
    // the pre-bid, which asks the mediation when it is done; the second gets false and asks
    // directly.
    if (m_AmazonSlotId.empty() || !std::exchange(m_IsFirstLoad, false))
        SingleUnitAds::AskMediation();
    else
        PreBid{AdKind::INTER, m_BaseAdId, m_AmazonSlotId, {}}.Run(this, [this] { SingleUnitAds::AskMediation(); });
}

void InterstitialAdsCsv1::OnInterstitialLoadFailedEvent(const std::string& adUnitId, const MediationError& error)
{
    OnLoadFailed(adUnitId, error, error.m_Message);
}

void InterstitialAdsCsv1::OnInterstitialHiddenEvent(const MediatedAd& ad)
{
    if (!IsOnScreen())
        return;
    SetOnScreen(false);
    AdScreen::Instance().NoteHidden(ad.m_Placement);
    LogEvent("HiddenEvent", ad, ", placement-" + ad.m_Placement);
    ReportLifecycle(AdLifecycle::Dismiss, ReportOf(ad));
    EndShow();
}

void InterstitialAdsCsv1::OnInterstitialRevenuePaidEvent(const MediatedAd& ad) const
{
    AdReport report = ReportOf(ad);
    // The unit's one ad is the one that has just paid, so none is left in stock.
    report.cacheSize = 0;
    report.storageTime = GetStorageTime();
    OnRevenuePaid(ad, report);
}

// The game is back in front, so an ad that still counts as open has closed without a word.
void InterstitialAdsCsv1::CloseIfForgotten()
{
    if (!IsOnScreen())
        return;
    SetOnScreen(false);
    // No ad is at hand here, so the close is noted without a placement and no dismissal is
    // reported.
    AdScreen::Instance().NoteHidden();
    EndShow();
}
} // namespace Zorvane
