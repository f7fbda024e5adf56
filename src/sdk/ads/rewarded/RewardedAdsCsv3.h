#pragma once

#include "sdk/ads/rewarded/RewardedAds.h"

namespace Zorvane
{
// Keeps two videos: one of the base unit, and one of the floor just above what videos have been paying.
class RewardedAdsCsv3 : public RewardedAds
{
public:
    RewardedAdsCsv3(AdUnit unit, FloorList floors) : RewardedAds("csv3", std::move(unit), std::move(floors)) {}

protected:
    RewardedAdsCsv3(const char* version, AdUnit unit) : RewardedAds(version, std::move(unit), {}) {}

private:
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override;
    using BaseAds::LoadAd;
    void LoadAd(const AdConfigInfo& config, LoadState) override { Request(config.aid); }
    void Request(const std::string& adUnitId);
    void RequestRewardedVideo();
    void RequestTopRewardedVideo(const std::string& topRewardedAdId);
    void SendRequest(const std::string& adUnitId);

    std::string RequestTypeOf(const std::string& adUnitId) const override;
    std::string GetMaxRewardedAd() const override;
    void OnFilled(const MediatedAd& ad) override;
    void OnLoadFailed(const std::string& adUnitId) override;
    void OnShowEnded(const std::string& adUnitId) override { Request(adUnitId); }
};
} // namespace Zorvane
