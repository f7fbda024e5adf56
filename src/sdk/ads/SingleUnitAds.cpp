/*
 * Runs the cycle of a format with one ad unit: request, fill or failure, show, next request.
 * LoadAd() renews the request key, reports and asks the mediation, whose answers end in OnLoaded()
 * or OnLoadFailed(), and the latter tries again after a delay. A show opens with BeginShow() and
 * closes with EndShow(), which starts the next load and answers the caller.
 */
#include "sdk/ads/SingleUnitAds.h"

#include "engine/core/Format.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/ads/AdsImpl.h"
#include "sdk/core/RetryDelay.h"

namespace Zorvane
{
namespace
{
constexpr auto RequestType = "2-0";
}

SingleUnitAds::SingleUnitAds(AdFormat format, AdKind kind, const char* tag, const char* logName, AdUnit unit)
    : Ad(format, tag, std::move(unit)), m_Kind(kind), m_LogName(logName)
{
}

bool SingleUnitAds::IsReady() const
{
    return Mediation().IsReady(m_Kind, m_BaseAdId);
}

void SingleUnitAds::LoadAd()
{
    GenerateReqeustKey(m_BaseAdId);
    ReportLoad("ad_request");
    AskMediation();
}

void SingleUnitAds::BeginShow(const std::string& placement, DismissHandler onDismissHandler)
{
    m_OnDismissHandler = std::move(onDismissHandler);
    ShowAd(m_BaseAdId);
    if (const std::optional<MediatedAd> ad = Mediation().AdInfo(m_Kind, m_BaseAdId))
        SendShowEvent(m_Format, ReportOf(*ad), placement);
}

void SingleUnitAds::EndShow()
{
    ClearShowedReqeustKey(m_BaseAdId);
    // The next request goes out before the handler runs, so nothing the handler does can hold it
    // back.
    LoadAd();
    // The member is emptied before the call, so a handler that begins another show can store a new
    // one without losing it.
    std::exchange(m_OnDismissHandler, nullptr)();
}

void SingleUnitAds::SetOnScreen(bool isOnScreen)
{
    m_IsOnScreen = isOnScreen;
    AdScreen::Instance().AdShown = isOnScreen;
}

void SingleUnitAds::LogEvent(std::string_view name, const MediatedAd& ad, std::string_view suffix) const
{
    LogAd(Format("{0}{1}", m_LogName, name), ReportOf(ad), suffix);
}

void SingleUnitAds::OnLoaded(const MediatedAd& ad)
{
    LogEvent("LoadedEvent", ad);
    m_RetryAttempt = 0;
    CacheFilledTime(ad.m_UnitId);
    ReportLoad("ad_filled");
}

void SingleUnitAds::OnLoadFailed(const std::string& adUnitId, const MediationError& error, std::string failReason)
{
    Log(Format("{0}LoadFailedEvent: id-{1}, code-{2}, message-{3}", m_LogName, adUnitId, error.m_Code,
               error.m_Message));
    ReportLoad("ad_request_failed", std::move(failReason));
    // The count is raised before it is used: the first failure passes 1 to RetryDelay(), the
    // second 2, until a fill sets it back to 0.
    After(RetryDelay(++m_RetryAttempt), [this] { LoadAd(); });
}

void SingleUnitAds::OnDisplayed(const MediatedAd& ad)
{
    SetOnScreen(true);
    LogEvent("DisplayedEvent", ad);
}

void SingleUnitAds::OnDisplayFailed(const MediatedAd& ad, const MediationError& error)
{
    SetOnScreen(false);
    LogEvent("DisplayFailedEvent", ad, Format(", code-{0}, message-{1}", error.m_Code, error.m_Message));
    AdReport report = ReportOf(ad);
    report.failReason = error.m_Message;
    ReportLifecycle(AdLifecycle::DisplayFailed, report);
    // A failed display closes the show as well, so the waiting caller gets its handler and the
    // next ad is requested.
    EndShow();
}

void SingleUnitAds::OnRevenuePaid(const MediatedAd& ad, const AdReport& report) const
{
    LogEvent("RevenuePaidEvent", ad);
    ReportLifecycle(AdLifecycle::RevenuePaid, report);
}

void SingleUnitAds::AskMediation()
{
    Mediation().Load(m_Kind, m_BaseAdId);
}

void SingleUnitAds::ReportLoad(std::string_view eventName, std::string failReason) const
{
    ReportRequest(eventName, {.waterfallConfig = m_BaseAdId,
                              .requestType = RequestType,
                              .requestKey = m_RequestKey,
                              .failReason = std::move(failReason)});
}
} // namespace Zorvane
