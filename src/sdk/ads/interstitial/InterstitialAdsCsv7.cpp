/*
 * Decides when the plain waterfall asks again and where it goes after a failure.
 */
#include "sdk/ads/interstitial/InterstitialAdsCsv7.h"

#include "engine/core/Format.h"
#include "sdk/core/RetryDelay.h"

namespace Zorvane
{
namespace
{
constexpr int WantedAds = 3;
}

std::optional<AdConfigInfo> InterstitialAdsCsv7::GetAdUnitId(double baseRevenue)
{
    return PickFloor(baseRevenue).value_or(BaseUnit());
}

bool InterstitialAdsCsv7::ShouldRequest() const
{
    // With floors, one winner among three ready ads still asks for more, while two winners among
    // three stop it. Without floors only the three ads count.
    if (!m_AdsInfoList.empty())
    {
        const int winners = CountWinners(m_ZorvAdsList);
        Log(Format("winner size {0}, cache size {1}", winners, ReadyCount()));
        if (winners < WantedWinners)
            return true;
    }
    return ReadyCount() < WantedAds;
}

void InterstitialAdsCsv7::OnWaterfallFailed()
{
    switch (m_LoadState)
    {
    case LoadState::WIN: LoadAd(BaseUnit(), LoadState::BASE); break;
    case LoadState::BASE: After(RetryDelay(++m_RetryAttempt), [this] { RequestIfWanted(); }); break;
    case LoadState::TOP:
        // The top of the climb is reached, so its best fill becomes the winner.
        SetWinner();
        RequestIfWanted();
        break;
    }
}
} // namespace Zorvane
