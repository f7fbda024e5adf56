/*
 * Keeps one video of the base unit and one of a floor. A base fill resets the retry count and
 * leads to a request for a floor, priced by that fill or by the average of past videos, whichever
 * is higher. A failed base load is tried again after a delay, and a show that ends asks for its
 * own unit again. When both videos are ready, their revenues decide which one is shown.
 */
#include "sdk/ads/rewarded/RewardedAdsCsv3.h"

#include "engine/core/Format.h"
#include "engine/storage/Store.h"
#include "sdk/ads/AdConst.h"
#include "sdk/core/RetryDelay.h"

#include <algorithm>

namespace Zorvane
{
namespace
{
// Negative, so that the report leaves the cache size out.
constexpr int UnreportedCacheSize = -1;

// Of all videos that this player has been shown.
float AverageEcpm()
{
    const int count = Store::GetInt(AdConst::HISTORY_REWARDS_COUNT);
    const auto sum = static_cast<float>(EcpmOf(Store::GetFloat(AdConst::HISTORY_REWARDS_REVENUE)));
    // A converted sum of 60 over 3 videos gives 20. Without any video the average is 0, which
    // avoids the division and leaves the choice to the base fill's price.
    return count > 0 ? sum / static_cast<float>(count) : 0;
}
} // namespace

std::optional<AdConfigInfo> RewardedAdsCsv3::GetAdUnitId(double baseRevenue)
{
    // FloorAbove() returns a reference into the list, so there has to be at least one floor.
    if (m_AdsInfoList.empty())
        return std::nullopt;
    const float average = AverageEcpm();
    // With a base fill at 12 and an average of 20, the floor is sought above 20.
    const AdConfigInfo& top = FloorAbove(std::max<double>(EcpmOf(baseRevenue), average));
    Log(Format("topRewardedAdId : {0}, ecpm = {1}, history ecpm = {2}", top.aid, EcpmOf(baseRevenue), average));
    return top;
}

void RewardedAdsCsv3::Request(const std::string& adUnitId)
{
    if (!Mediation().IsInitialized())
        return;
    if (adUnitId == m_BaseAdId)
        RequestRewardedVideo();
    else
        RequestTopRewardedVideo(adUnitId);
}

void RewardedAdsCsv3::RequestRewardedVideo()
{
    if (IsReady(m_BaseAdId))
        return Log("rewarded video ready");
    Log("RequestRewardedVideo: " + m_BaseAdId);
    SendRequest(m_BaseAdId);
}

void RewardedAdsCsv3::RequestTopRewardedVideo(const std::string& topRewardedAdId)
{
    // Any ready floor stops the request, not just the one asked for: with one floor's video
    // waiting, a second floor is not loaded beside it.
    if (FirstReadyFloor())
        return Log("top rewarded video ready");
    Log(Format("RequestTopRewardedVideo {0}", topRewardedAdId));
    SendRequest(topRewardedAdId);
}

void RewardedAdsCsv3::SendRequest(const std::string& adUnitId)
{
    // The key is made before the report, which carries the key of the latest request.
    GenerateReqeustKey(adUnitId);
    ReportLoad("ad_request", adUnitId, UnreportedCacheSize);
    AskMediation(adUnitId);
}

std::string RewardedAdsCsv3::RequestTypeOf(const std::string& adUnitId) const
{
    return adUnitId == m_BaseAdId ? "0-0" : "0-1";
}

std::string RewardedAdsCsv3::GetMaxRewardedAd() const
{
    const AdConfigInfo* top = FirstReadyFloor();
    // Without a ready floor the base unit is returned unchecked; ShowRewardedVideo() has made sure
    // that something is ready.
    if (!top)
        return m_BaseAdId;
    const std::optional<double> topRevenue = RevenueOf(top->aid);
    // A ready floor of unknown revenue is preferred to the base unit. If only the base unit's
    // revenue is unknown, the base unit is preferred.
    if (!IsReady(m_BaseAdId) || !topRevenue)
        return top->aid;
    const std::optional<double> baseRevenue = RevenueOf(m_BaseAdId);
    if (!baseRevenue)
        return m_BaseAdId;
    Log(Format("Compare ad value to show : main-{0}, top-{1}", *baseRevenue, *topRevenue));
    // A tie goes to the floor: 0.02 against 0.02 shows the floor.
    return *topRevenue >= *baseRevenue ? top->aid : m_BaseAdId;
}

void RewardedAdsCsv3::OnFilled(const MediatedAd& ad)
{
    if (ad.m_UnitId != m_BaseAdId)
        return;
    m_RetryAttempt = 0;
    LoadAd(ad.m_Revenue, LoadState::TOP);
}

// A top unit is not tried again: the next fill of the base unit picks one anew.
void RewardedAdsCsv3::OnLoadFailed(const std::string& adUnitId)
{
    // The count goes up first, so the first failure waits RetryDelay(1) and the second
    // RetryDelay(2), until a base fill sets it back to 0.
    if (adUnitId == m_BaseAdId)
        After(RetryDelay(++m_RetryAttempt), [this] { Request(m_BaseAdId); });
}
} // namespace Zorvane
