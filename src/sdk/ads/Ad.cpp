/*
 * Keeps the request key, fill time and show time of ads, and builds the analytics events from
 * them. Keys and fill times are held by ad unit until ShowAd copies those of one unit into the
 * m_Showing fields, which the reports read. The expected order for a unit is GenerateReqeustKey,
 * CacheFilledTime, ShowAd, the reports and then ClearShowedReqeustKey, since clearing first would
 * leave the reports without a key.
 */
#include "sdk/ads/Ad.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/EventManager.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvLogger.h"

namespace Zorvane
{
namespace
{
constexpr int KeySaltRange = 1000;

struct ResumeEvent : Signal<>
{
};

// Abs keeps the result positive when the clock has been set back: five seconds back reads as 5000.
// An int holds about 24.8 days of milliseconds, and longer spans stop at its limit instead of
// wrapping.
int MillisecondsSince(DateTime time)
{
    return SaturatingCast<int>((Clock::UtcNow() - time).Abs().TotalMilliseconds());
}
} // namespace

Ad::Ad(AdFormat format, const char* tag, AdUnit unit)
    : m_Format(format), m_BaseAdId(std::move(unit.baseAdId)), m_AmazonSlotId(std::move(unit.amazonSlotId)), m_Tag(tag)
{
}

void Ad::OnApplicationResume()
{
    OnApplicationResumeEvent().Raise();
}

Signal<>& Ad::OnApplicationResumeEvent()
{
    return Global<ResumeEvent>();
}

std::string Ad::NewRequestKey()
{
    // The random number tells apart keys made within the same millisecond, unless the draws are
    // equal too.
    return StatusManager::Md5(Format("{0}{1}{2}", StatusManager::CurrentTimeMillis(), Settings::Text("application_id"),
                                     Random::Range(0, KeySaltRange)));
}

void Ad::GenerateReqeustKey(const std::string& adUnitId)
{
    m_RequestKey = NewRequestKey();
    if (!adUnitId.empty())
        m_RequestKeyDict[adUnitId] = m_RequestKey;
}

void Ad::CacheFilledTime(const std::string& adUnitId)
{
    m_FilledTimeDict[adUnitId] = Clock::UtcNow();
}

void Ad::ShowAd(const std::string& adUnitId)
{
    if (adUnitId.empty())
        return;
    const auto filled = m_FilledTimeDict.find(adUnitId);
    // A unit with no recorded fill counts as filled just now, so its storage time starts near
    // zero.
    m_ShowingFilledTime = filled == m_FilledTimeDict.end() ? Clock::UtcNow() : filled->second;
    // The unit must have been named to GenerateReqeustKey, as otherwise the showing key and show
    // time stay as they were.
    if (const auto key = m_RequestKeyDict.find(adUnitId); key != m_RequestKeyDict.end())
    {
        m_ShowingRequestKey = key->second;
        m_ShowingTime = Clock::UtcNow();
    }
}

void Ad::ClearShowedReqeustKey(const std::string& adUnitId)
{
    m_ShowingRequestKey.clear();
    m_ShowingFilledTime = DateTime::MinValue();
    m_ShowingTime = DateTime::MinValue();
    // The unit needs a new key before its next show.
    m_RequestKeyDict.erase(adUnitId);
    m_FilledTimeDict.erase(adUnitId);
}

int Ad::GetStorageTime() const
{
    return MillisecondsSince(m_ShowingFilledTime);
}

int Ad::GetImpressionTime() const
{
    return MillisecondsSince(m_ShowingTime);
}

void Ad::SendTriggerEvents(const std::string& placement, const std::string& adUnitId, int cacheSize,
                           const ValueMap& extra) const
{
    using namespace AdParameter;
    ValueMap ad = {{request_key, m_ShowingRequestKey}, {placement_id, adUnitId}, {ad_storage_time, GetStorageTime()}};
    ad.SetAll(extra);

    // Every format other than REWARDED is sent under the interstitial names.
    const bool isRewarded = m_Format == AdFormat::REWARDED;
    AnalyticsManager::SendEvent(isRewarded ? "reward_ad_trigger" : "interstitial_ad_trigger",
                                ValueMap{{impression_scene, placement}, {cache, cacheSize}}.SetAll(ad));
    AnalyticsManager::SendEvent(isRewarded ? "reward_ad_show" : "interstitial_ad_show",
                                ValueMap{{impression_scene, placement}}.SetAll(ad));
}

void Ad::ReportRequest(std::string_view eventName, AdRequestReport request) const
{
    request.format = m_Format;
    EventManager::TriggerAdRequestEvent(eventName, request);
}

void Ad::ReportLifecycle(AdLifecycle step, AdReport ad) const
{
    // Replaces any key the caller has set, in this copy only.
    ad.requestKey = m_ShowingRequestKey;
    EventManager::TriggerAdLifecycleEvent(step, ad);
}

void Ad::Log(std::string_view message) const
{
    ZorvLogger::Log(m_Tag, message);
}

void Ad::LogAd(std::string_view eventName, const AdReport& ad, std::string_view suffix) const
{
    Log(DescribeAdEvent(eventName, ad).append(suffix));
}

void Ad::After(float seconds, Action action) const
{
    StatusManager::Invoke(this, std::move(action), seconds);
}
} // namespace Zorvane
