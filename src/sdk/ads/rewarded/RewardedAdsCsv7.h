#pragma once

#include "sdk/ads/rewarded/RewardedAds.h"

namespace Zorvane
{
// Keeps videos of several units at once, and is the game's choice. Each fill asks for a higher floor until enough are
// ready, and loading begins again when few are left.
class RewardedAdsCsv7 : public RewardedAds
{
public:
    RewardedAdsCsv7(AdUnit unit, FloorList floors) : RewardedAdsCsv7("csv7", std::move(unit), std::move(floors)) {}

protected:
    RewardedAdsCsv7(const char* version, AdUnit unit, FloorList floors)
        : RewardedAds(version, std::move(unit), std::move(floors))
    {
    }

    // The unit has no ad ready, so it may be loaded.
    static bool IsAdIdAvaliable(const std::string& adUnitId) { return !IsReady(adUnitId); }

    // A climb stops at so many ready ads.
    virtual int64_t CacheMax() const;
    // The free floor that a climb from that price goes to, in strides of `step` floors.
    virtual const AdConfigInfo* ClimbFloor(double ecpm, int64_t step) const;

private:
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override;
    const AdConfigInfo* StartFloor(double ecpm) const;
    std::optional<AdConfigInfo> OrHighestFree(const AdConfigInfo* floor) const;
    // What to load when a fresh start has failed.
    std::optional<AdConfigInfo> GetBaseAdUnit() const;
    using BaseAds::LoadAd;
    void LoadAd(const AdConfigInfo& config, LoadState loadState) override;
    bool ShouldRequest() const;
    void RequestIfWanted();

    std::string RequestTypeOf(const std::string&) const override { return m_RequestType; }
    std::string GetMaxRewardedAd() const override;
    void OnFilled(const MediatedAd& ad) override;
    void OnLoadFailed(const std::string& adUnitId) override;
    void OnShowEnded(const std::string&) override { RequestIfWanted(); }

    std::set<std::string> m_LoadingIdList;
};
} // namespace Zorvane
