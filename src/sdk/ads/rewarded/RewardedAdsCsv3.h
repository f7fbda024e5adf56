#pragma once

#include "sdk/ads/rewarded/RewardedAds.h"

namespace Zorvane
{
// Keeps two videos: one of the base unit, and one of the floor just above what videos have been paying.
class RewardedAdsCsv3 : public RewardedAds
{
public:
    RewardedAdsCsv3(AdUnit unit, FloorList floors) : RewardedAds("csv3", std::move(unit), std::move(floors)) {}

    bool IsRewardedAvailable() const override { return IsBaseRewardedAdReady() || IsTopRewardedAdReady(); }

protected:
    RewardedAdsCsv3(const char* version, AdUnit unit) : RewardedAds(version, std::move(unit), {}) {}

    bool IsBaseRewardedAdReady() const;
    bool IsTopRewardedAdReady() const { return FirstReadyFloor() != nullptr; }

private:
    // The floor above that revenue, as GetTopRewardedAdId() picks it.
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override;
    using BaseAds::LoadAd;
    void LoadAd(const AdConfigInfo& config, LoadState) override { Request(config.aid); }
    // Of the base unit, or of a floor.
    void Request(const std::string& adUnitId);
    void RequestRewardedVideo();
    void RequestTopRewardedVideo(const std::string& topRewardedAdId);
    void SendRequest(const std::string& adUnitId);
    // The lowest floor above that price, or else the highest. Empty without floors.
    std::string GetTopRewardedAdId(double baseEcpm) const;

    std::string RequestTypeOf(const std::string& adUnitId) const override;
    std::string GetMaxRewardedAd() const override;
    void OnFilled(const MediatedAd& ad) override;
    void OnLoadFailed(const std::string& adUnitId) override;
    void OnShowEnded(const std::string& adUnitId) override { Request(adUnitId); }
};
} // namespace Zorvane
