/*
 * Supports loading by price floor: it looks up floors, reads the best past revenue, labels each
 * request with a layer and a step, and marks the richer of two ads as the winner.
 */
#include "sdk/ads/BaseAds.h"

#include "engine/core/Format.h"
#include "sdk/ads/AdConst.h"

#include <algorithm>

namespace Zorvane
{
namespace
{
constexpr int UnguidedLayer = 0;
constexpr int WinLayer = 1;
constexpr int BaseLayer = 2;
} // namespace

BaseAds::BaseAds(AdFormat format, const char* tag, AdUnit unit, FloorList floors)
    : Ad(format, tag, std::move(unit)), m_AdsInfoList(std::move(floors)),
      m_History(AdConst::HISTORY_MAX_REVENUE, format)
{
}

void BaseAds::LoadAd(double revenue, LoadState loadState)
{
    const std::optional<AdConfigInfo> config = GetAdUnitId(revenue);
    // With no history the request counts as BASE, whatever state was asked for.
    if (config && !config->aid.empty())
        LoadAd(*config, m_History.IsEmpty() ? LoadState::BASE : loadState);
}

const AdConfigInfo& BaseAds::FloorAbove(double ecpm) const
{
    // The list falls from the highest floor, so searching from its end finds the lowest one above
    // ecpm: of 50, 20 and 10, an ecpm of 15 gives 20. At 50 or more none is higher and the top
    // floor serves. The list must not be empty.
    const auto found = std::find_if(m_AdsInfoList.rbegin(), m_AdsInfoList.rend(),
                                    [ecpm](const AdConfigInfo& floor) { return floor.ecpm > ecpm; });
    return found == m_AdsInfoList.rend() ? m_AdsInfoList.front() : *found;
}

double BaseAds::GetHistoryMaxRevenue()
{
    const double max = m_History.Max();
    Log(Format("max revenue : {0}", max));
    return max;
}

void BaseAds::InitRequestType(LoadState loadState)
{
    m_LoadState = loadState;
    const bool isGuided = !m_History.IsEmpty() && !m_AdsInfoList.empty();
    if (isGuided && loadState == LoadState::TOP)
    {
        ++m_RequestStep;
    }
    else
    {
        // A guided WIN gives 1_0, and TOP requests after it 1_1, then 1_2; a guided BASE gives
        // 2_0. Without history or floors it is 0_0.
        m_RequestLayer = !isGuided ? UnguidedLayer : (loadState == LoadState::WIN ? WinLayer : BaseLayer);
        m_RequestStep = 0;
    }
    m_RequestType = Format("{0}_{1}", m_RequestLayer, m_RequestStep);
}

void BaseAds::SetWinner(ZorvAdInfo* baseAd, ZorvAdInfo* topAd)
{
    // On equal revenue the base ad wins; if both are null, nothing is marked.
    const bool isTopRicher = topAd && (!baseAd || topAd->revenue > baseAd->revenue);
    if (ZorvAdInfo* winner = isTopRicher ? topAd : baseAd)
        winner->isWinner = true;
}
} // namespace Zorvane
