/*
 * Shows the best ready interstitial through the ads manager and turns the manager's string
 * callbacks into events. ShowInterstitial() takes the ad out of its list and keeps the dismiss
 * handler until the show ends. An end comes from the hidden callback, a failed display or the
 * check after a resume, and all three go through EndShow(), which refills the stock and gives the
 * handler back. The on-screen flag keeps the hidden callback and the resume check from both ending
 * one show.
 */
#include "sdk/ads/interstitial/InterstitialAds.h"

#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "sdk/ads/AdConst.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/ads/AdsImpl.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/StatusManager.h"
#include "services/ZorvMaxAdsManager.h"

namespace Zorvane
{
namespace
{
// Time for the manager to report a close itself.
constexpr float ResumeCheckSeconds = 0.5f;

// A show must end even if the manager's word of it is unreadable.
ZorvAdInfo AdOrBlank(const std::string& json)
{
    return DeserializeAdInfo(json).value_or(ZorvAdInfo());
}
} // namespace

InterstitialAds::InterstitialAds(const char* version, AdUnit unit, FloorList floors)
    : BaseAds(AdFormat::INTER, InterstitialTag, std::move(unit), std::move(floors)), m_Version(version)
{
}

void InterstitialAds::Start()
{
    AnalyticsManager::UserProperty(AdConst::InterstitialUserProperty, m_Version);
    InitializeInterstitialAds();
    ScheduleExpiryPass();
}

// The ads manager's callbacks come through HandleBackgroundCallback().
void InterstitialAds::InitializeInterstitialAds()
{
    // A hidden callback that arrives within the 0.5 seconds ends the show first and clears the
    // flag, so the check then finds nothing to close.
    OnApplicationResumeEvent().Connect(this, [this] { After(ResumeCheckSeconds, [this] { CloseIfForgotten(); }); });
    StartAfresh();
}

bool InterstitialAds::IsInterstitialReady() const
{
    return Mediation().IsInitialized() && Provided<ZorvMaxAdsManager>().isInterstitialReady();
}

// False means that the handler was dropped uncalled. True means only that the show was started or
// scheduled.
bool InterstitialAds::ShowInterstitial(const std::string& placement, const ValueMap& customData,
                                       DismissHandler onDismissHandler, float delay)
{
    const bool isReady = IsInterstitialReady();
    if (!isReady)
        Log("Interstital not ready");
    // The manager's answer and the lists here are separate, so a ready manager with both lists
    // empty still counts as no ad.
    const AdPointer ad = isReady ? GetOptimalAd() : nullptr;
    if (!ad)
    {
        SendNoAdEvent(placement);
        return false;
    }

    m_OnDismissHandler = std::move(onDismissHandler);
    m_ShowingRequestKey = ad->requestKey;
    m_ShowingFilledTime = ad->filledTime;
    const ValueMap extra = ShowParameters();
    SendShowEvent(m_Format, ReportOf(*ad), placement, ValueMap{{"request_type", ad->requestType}}.SetAll(extra));
    // Sent before the ad is erased, so the count is taken while the ad still stands in its list.
    SendTriggerEvents(placement, ad->adUnitId, ReadyCount(), extra);
    // Erased now and not when the ad appears, so a second call during the delay cannot pick the
    // same ad.
    std::erase(m_ZorvAdsList, ad);
    std::erase(m_SafeAdList, ad);

    const std::string data = CustomDataText(customData);
    Log(Format("ShowInterstitial adunit: {0}, placement: {1}, customData: {2}", ad->adUnitId, placement, data));
    // Captured by value because a delayed show outlives this call. The copied pointer keeps the ad
    // alive after both lists have dropped it.
    StartShow([=] { Provided<ZorvMaxAdsManager>().showInterstitial(ad->adUnitId, ad->cacheTime, placement, data); },
              delay);
    return true;
}

void InterstitialAds::HandleBackgroundCallback(const std::string& function, const std::string& args,
                                               const std::string& args1)
{
    using namespace AdsManagerEvent;
    // A failed load carries the plain unit id in args, where the other callbacks carry an ad as
    // JSON. Only the two failures use args1.
    if (function == InterstitialLoaded)
        OnLoadAnswer(args);
    else if (function == InterstitialLoadFailed)
        OnLoadError(args, DeserializeAdError(args1));
    else if (function == InterstitialDisplayed)
        OnInterstitialAdDisplayedEvent(AdOrBlank(args));
    else if (function == InterstitialDisplayFailed)
        OnInterstitialAdDisplayFailedEvent(AdOrBlank(args), DeserializeAdError(args1));
    else if (function == InterstitialHidden)
        OnInterstitialAdHiddenEvent(AdOrBlank(args));
    else if (function == InterstitialClicked)
        OnInterstitialAdClickedEvent(AdOrBlank(args));
    else if (function == InterstitialRevenuePaid)
        OnInterstitialAdRevenuePaidEvent(AdOrBlank(args));
}

void InterstitialAds::SendNoAdEvent(const std::string& placement) const
{
    const ValueMap extra = ShowParameters();
    SendUnshownEvents(m_Format, AdResult::NoAd, placement, extra);
    SendEmptyTrigger(m_Format, placement, extra);
}

void InterstitialAds::StartShow(Action show, float delay) const
{
    if (delay == 0)
        show();
    else
        After(delay, std::move(show));
}

void InterstitialAds::OnInterstitialAdDisplayedEvent(const ZorvAdInfo& ad)
{
    LogAd("OnInterstitialAdDisplayedEvent", ReportOf(ad), ", waterfall-" + ad.waterfall);
}

void InterstitialAds::OnInterstitialAdRevenuePaidEvent(const ZorvAdInfo& ad)
{
    // Set before the blank check, so an unreadable callback still marks the ad as up and the later
    // close is not ignored.
    SetOnScreen(true);
    if (ad.adUnitId.empty())
        return;
    m_CachedInterAdInfo = ad;
    AdReport report = ReportOf(ad);
    LogAd("OnInterstitialAdRevenuePaidEvent", report, ", waterfall-" + ad.waterfall);
    report.cacheSize = ReadyCount();
    report.storageTime = GetStorageTime();
    ReportLifecycle(AdLifecycle::RevenuePaid, report);
}

void InterstitialAds::OnInterstitialAdHiddenEvent(const ZorvAdInfo& ad)
{
    AdScreen::Instance().NoteHidden(ad.placement);
    LogAd("OnInterstitialAdHiddenEvent", ReportOf(ad));
    // The resume check may have ended this show already, and its handler is then gone.
    if (!m_IsOnScreen)
        return;
    ReportLifecycle(AdLifecycle::Dismiss, ReportOf(ad));
    DeliverDismissal(EndShow());
}

void InterstitialAds::OnInterstitialAdClickedEvent(const ZorvAdInfo& ad) const
{
    LogAd("OnInterstitialAdClickedEvent", ReportOf(ad));
}

void InterstitialAds::SetOnScreen(bool isOnScreen)
{
    m_IsOnScreen = isOnScreen;
    AdScreen::Instance().AdShown = isOnScreen;
}

// Of equals the first, so a waterfall ad before a safe one.
InterstitialAds::AdPointer InterstitialAds::GetOptimalAd() const
{
    // Stays null if both lists are empty. With waterfall ads at 0.02 and 0.05 and a safe one at
    // 0.04, the 0.05 is returned.
    AdPointer best;
    for (const AdList* list : {&m_ZorvAdsList, &m_SafeAdList})
        for (const AdPointer& ad : *list)
            if (!best || ad->revenue > best->revenue)
                best = ad;
    return best;
}

void InterstitialAds::OnInterstitialAdDisplayFailedEvent(const ZorvAdInfo& ad, const ZorvAdError& error)
{
    AdReport report = ReportOf(ad);
    LogAd("OnInterstitialAdDisplayFailedEvent", report, ", error-" + error.message);
    report.failReason = error.message;
    ReportLifecycle(AdLifecycle::DisplayFailed, report);
    // EndShow() runs right here as the argument; only the handler it returns is passed to the main
    // thread.
    StatusManager::ContinueWithOnMainThread(EndShow());
}

// The game has come back to the front, so an ad that still counts as open has closed without a word. If the game has
// been paused again since, that is a newer ad.
void InterstitialAds::CloseIfForgotten()
{
    if (!m_IsOnScreen || World::Instance().IsPaused())
        return Log("OnApplicationResumeEvent");

    // Taken out as it is read, so a later forgotten close cannot report this ad again. Without one
    // the show still ends, only unreported.
    if (const std::optional<ZorvAdInfo> ad = std::exchange(m_CachedInterAdInfo, std::nullopt))
    {
        LogAd("OnApplicationResumeEvent", ReportOf(*ad));
        ReportLifecycle(AdLifecycle::Dismiss, ReportOf(*ad));
        AdScreen::Instance().NoteHidden(ad->placement);
    }
    EndShow()();
}

// Leaves no handler behind, so one that starts another show can store its successor without a
// clash.
DismissHandler InterstitialAds::EndShow()
{
    SetOnScreen(false);
    ClearShowedReqeustKey();
    Refill();
    return std::exchange(m_OnDismissHandler, nullptr);
}
} // namespace Zorvane
