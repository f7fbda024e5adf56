#pragma once

#include "sdk/ads/Ad.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/ads/RevenueHistory.h"

namespace Zorvane
{
// Why a unit is loaded: as a fresh start from the history, as the fallback, or as the next floor after a fill.
NAMED_ENUM(LoadState, WIN, BASE, TOP);

// The base of the strategies that climb a list of price floors.
class BaseAds : public Ad
{
protected:
    BaseAds(AdFormat format, const char* tag, AdUnit unit, FloorList floors);

    // The unit to load after a fill of that revenue, or for a fresh start if it is 0.
    virtual std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) = 0;
    virtual void LoadAd(const AdConfigInfo& config, LoadState loadState) = 0;
    // Loads the unit that GetAdUnitId() picks for that revenue. Without a history every load counts as BASE.
    void LoadAd(double revenue, LoadState loadState);
    void StartAfresh() { LoadAd(0, LoadState::WIN); }

    AdConfigInfo BaseUnit() const { return {m_BaseAdId}; }
    // The lowest floor above that price, or else the top one. There must be floors.
    const AdConfigInfo& FloorAbove(double ecpm) const;

    void SetHistoryRevenue(double revenue) { m_History.Add(revenue); }
    double GetHistoryMaxRevenue();

    // Takes the state of a new request, and labels it "<layer>_<step>": "1_0" for a fresh start, then "1_1" and so on
    // up the floors.
    void InitRequestType(LoadState loadState);

    // The plain rule for a base and a top ad, either of which may be missing: the richer wins, the base ad on a tie.
    static void SetWinner(ZorvAdInfo* baseAd, ZorvAdInfo* topAd);

    // The floors.
    const FloorList m_AdsInfoList;
    RevenueHistory m_History;
    // Of the latest request.
    LoadState m_LoadState = LoadState::WIN;
    std::string m_RequestType;
    // Failures in a row.
    int m_RetryAttempt = 0;

private:
    int m_RequestLayer = 0;
    int m_RequestStep = 0;
};
} // namespace Zorvane
