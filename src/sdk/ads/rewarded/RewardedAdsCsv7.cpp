/*
 * Gathers ready videos of several units by climbing the floors. A fill that pays asks for a higher
 * floor until CacheMax() ads are ready; the end of a show starts loading afresh if fewer than the
 * minimum are left. A failure is handled by the load state: a fallback unit, a delayed retry or an
 * immediate check of the minimum. m_LoadingIdList holds the units under way from LoadAd() until
 * their answer, so that none is requested twice at once.
 */
#include "sdk/ads/rewarded/RewardedAdsCsv7.h"

#include "engine/core/Format.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/RetryDelay.h"

#include <algorithm>
#include <limits>

namespace Zorvane
{
namespace
{
using Remote = FirebaseRemoteConfig;

int64_t RequestStep()
{
    const int64_t step =
        Remote::GetLongValue(Remote::rewarded_ad_request_step, Remote::default_rewarded_ad_request_step);
    // At least 1: a step of 0 would keep the loop in ClimbFloor() on the same floor for ever, and
    // a negative one would run off the end of the list.
    return std::max<int64_t>(step, 1);
}
} // namespace

int64_t RewardedAdsCsv7::CacheMax() const
{
    return Remote::GetLongValue(Remote::rewarded_ad_cache_max, Remote::default_rewarded_ad_cache_max);
}

const AdConfigInfo* RewardedAdsCsv7::ClimbFloor(double ecpm, int64_t step) const
{
    // Strides from the lowest floor, at the end of the list, wherever the price lies. With floors
    // 50, 40, 30, 20, 10, a price of 15 and a step of 2, it looks at 10 and then takes 30 if that
    // is free; 20 is passed over.
    for (int64_t i = std::ssize(m_AdsInfoList) - 1; i >= 0; i -= step)
        if (m_AdsInfoList[i].ecpm > ecpm && IsAdIdAvaliable(m_AdsInfoList[i].aid))
            return &m_AdsInfoList[i];
    return nullptr;
}

// Of equal revenues the last: a floor before the base unit, and a lower floor before a higher one. A floor whose
// revenue is unknown is taken only for want of any other.
std::string RewardedAdsCsv7::GetMaxRewardedAd() const
{
    std::string best = IsReady(m_BaseAdId) ? m_BaseAdId : "";
    // A base unit of unknown revenue counts as 0, so a ready floor known to pay 0 or more replaces
    // it.
    double bestRevenue = best.empty() ? 0 : RevenueOf(best).value_or(0);
    for (const AdConfigInfo& floor : m_AdsInfoList)
    {
        const std::optional<double> revenue = IsReady(floor.aid) ? RevenueOf(floor.aid) : std::nullopt;
        // With the base unit at 0.01 and two floors at 0.03, the second of them in the list wins.
        if (revenue && *revenue >= bestRevenue)
        {
            best = floor.aid;
            bestRevenue = *revenue;
        }
    }
    // An empty id means that the base unit is not ready either. The pointer is then valid only
    // because the caller has checked that some ad is ready.
    return best.empty() ? FirstReadyFloor()->aid : best;
}

std::optional<AdConfigInfo> RewardedAdsCsv7::GetAdUnitId(double baseRevenue)
{
    // With nothing ready the base unit comes first, whatever price was passed.
    if (m_AdsInfoList.empty() || GetCacheSize() == 0)
        return BaseUnit();
    // OnFilled() does not climb from a revenue of 0, so 0 is left to mean that there is no fill to
    // climb from. The best revenue in the history then sets the start.
    if (baseRevenue != 0)
        return OrHighestFree(ClimbFloor(EcpmOf(baseRevenue), RequestStep()));
    const double best = GetHistoryMaxRevenue();
    return best == 0 ? BaseUnit() : OrHighestFree(StartFloor(EcpmOf(best)));
}

// The highest floor that the price reaches, or the next free one above it.
const AdConfigInfo* RewardedAdsCsv7::StartFloor(double ecpm) const
{
    const int64_t lowest = std::ssize(m_AdsInfoList) - 1;
    for (int64_t i = lowest; i >= 0; --i)
    {
        // With floors 50, 40, 30, 20, 10 and a price of 25, the first floor above is 30, so 20 is
        // taken if it is free, or else 30. For a price of 5 the index is held at the lowest floor,
        // which gives 10 itself. A price of 50 or more finds nothing, and OrHighestFree() decides.
        const AdConfigInfo& below = m_AdsInfoList[std::min(i + 1, lowest)];
        if (m_AdsInfoList[i].ecpm > ecpm && IsAdIdAvaliable(below.aid))
            return &below;
    }
    return nullptr;
}

std::optional<AdConfigInfo> RewardedAdsCsv7::OrHighestFree(const AdConfigInfo* floor) const
{
    if (floor)
        return *floor;
    // Free means without a ready ad. If all floors have one, the result is empty.
    const auto free = std::ranges::find_if(m_AdsInfoList, IsAdIdAvaliable, &AdConfigInfo::aid);
    return free == m_AdsInfoList.end() ? std::nullopt : std::optional(*free);
}

std::optional<AdConfigInfo> RewardedAdsCsv7::GetBaseAdUnit() const
{
    if (IsAdIdAvaliable(m_BaseAdId))
        return BaseUnit();
    // The base unit is ready here, so the climb starts from its revenue, one floor at a time.
    // Minus infinity lies below any floor's price, so an unknown revenue leads to the lowest free
    // floor.
    const double revenue = RevenueOf(m_BaseAdId).value_or(-std::numeric_limits<double>::infinity());
    return OrHighestFree(ClimbFloor(EcpmOf(revenue), 1));
}

void RewardedAdsCsv7::LoadAd(const AdConfigInfo& config, LoadState loadState)
{
    const std::string& adUnitId = config.aid;
    // The base unit always carries the BASE state, even when a climb or fresh start chose it, so
    // that its failure leads to the delayed retry.
    const LoadState state = adUnitId == m_BaseAdId ? LoadState::BASE : loadState;
    const bool isReady = IsReady(adUnitId);
    Log(Format("LoadAd id : {0}, ecpm: {1} loadState :{2}, isReady :{3}", adUnitId, config.ecpm, state, isReady));
    if (isReady)
        return;
    if (m_LoadingIdList.contains(adUnitId))
        return Log(adUnitId + " is loading.");
    if (IsDisplaying(adUnitId))
        return Log(adUnitId + " is displaying.");

    // The request type and key are set before the report that carries them.
    InitRequestType(state);
    GenerateReqeustKey(adUnitId);
    ReportLoad("ad_request", adUnitId, GetCacheSize());
    // Marked before the mediation is asked: if the answer came during the call, a later mark would
    // never be erased and would block the unit.
    m_LoadingIdList.insert(adUnitId);
    AskMediation(adUnitId);
}

bool RewardedAdsCsv7::ShouldRequest() const
{
    const int cacheSize = GetCacheSize();
    // Without floors a single ready ad is enough. With floors and a minimum of 2, one ready ad
    // leads to a request and two do not.
    if (m_AdsInfoList.empty())
        return cacheSize == 0;
    const int64_t least = Remote::GetLongValue(Remote::rewarded_ad_cache_min, Remote::default_rewarded_ad_cache_min);
    Log(Format("cacheSize: {0}, minCacheSize: {1}", cacheSize, least));
    return cacheSize < least;
}

void RewardedAdsCsv7::RequestIfWanted()
{
    if (ShouldRequest())
        StartAfresh();
}

void RewardedAdsCsv7::OnFilled(const MediatedAd& ad)
{
    m_LoadingIdList.erase(ad.m_UnitId);
    m_RetryAttempt = 0;
    // With a maximum of 3, a fill that makes two ready ads climbs on and one that makes three
    // stops.
    if (!m_AdsInfoList.empty() && ad.m_Revenue != 0 && GetCacheSize() < CacheMax())
        LoadAd(ad.m_Revenue, LoadState::TOP);
}

// By the state of the latest request, which need not be the one that failed.
void RewardedAdsCsv7::OnLoadFailed(const std::string& adUnitId)
{
    // Erased first, so that the branches below may ask for this same unit again.
    m_LoadingIdList.erase(adUnitId);
    switch (m_LoadState)
    {
    case LoadState::WIN:
        if (const std::optional<AdConfigInfo> fallback = GetBaseAdUnit(); fallback && !fallback->aid.empty())
            LoadAd(*fallback, LoadState::BASE);
        break;
    // The minimum is checked again after the delay, since other loads may have filled meanwhile.
    case LoadState::BASE: After(RetryDelay(++m_RetryAttempt), [this] { RequestIfWanted(); }); break;
    case LoadState::TOP: RequestIfWanted(); break;
    }
}
} // namespace Zorvane
