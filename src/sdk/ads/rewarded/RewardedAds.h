#pragma once

#include "sdk/ads/BaseAds.h"

#include <set>

namespace Zorvane
{
// What all rewarded strategies do alike: the show, and the rule that a video counts only if its reward came before its
// close. The ads themselves lie in the mediation, one for each unit.
class RewardedAds : public BaseAds
{
public:
    // Begins with the base unit.
    void Start() override;

    virtual bool IsRewardedAvailable() const;
    // `rewardCallback` runs once for a show that was started.
    bool ShowRewardedVideo(const std::string& placement, const ValueMap& rewardList, const ValueMap& customData,
                           std::function<void(bool)> rewardCallback);

protected:
    RewardedAds(const char* version, AdUnit unit, FloorList floors);

    static bool IsReady(const std::string& adUnitId);
    // Of the unit's ready ad, if the mediation knows it.
    static std::optional<double> RevenueOf(const std::string& adUnitId);
    // How many units have an ad ready.
    int GetCacheSize() const;
    // The highest floor that has.
    const AdConfigInfo* FirstReadyFloor() const;
    bool IsDisplaying(const std::string& adUnitId) const { return adUnitId == m_DisplayingId; }

    // Loads the unit; the first time after a header bid, if there is a slot.
    void AskMediation(const std::string& adUnitId);
    void ReportLoad(std::string_view eventName, const std::string& adUnitId, int cacheSize,
                    std::string failReason = {}) const;

    virtual std::string RequestTypeOf(const std::string& adUnitId) const = 0;
    // The ready unit to show.
    virtual std::string GetMaxRewardedAd() const = 0;
    // These come after the event has been reported.
    virtual void OnFilled(const MediatedAd& ad) = 0;
    virtual void OnLoadFailed(const std::string& adUnitId) = 0;
    virtual void OnShowEnded(const std::string& adUnitId) = 0;

private:
    void InitializeRewardedAds();
    void SerializeRewardList(const ValueMap& rewardList);

    void OnRewardedAdLoadedEvent(const MediatedAd& ad);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const MediationError& error);
    void OnRewardedAdDisplayedEvent(const MediatedAd& ad);
    void OnRewardedAdClickedEvent(const MediatedAd& ad) const;
    void OnRewardedAdDisplayFailedEvent(const MediatedAd& ad, const MediationError& error);
    void OnRewardedAdReceivedRewardEvent(const MediatedAd& ad);
    void OnAdRevenuePaidEvent(const MediatedAd& ad);
    void OnRewardedAdHiddenEvent(const MediatedAd& ad);
    AdReport ReportWithReward(const MediatedAd& ad) const;
    void EndShow(const std::string& adUnitId, bool isRewarded);

    const char* m_Version;
    // The units that have had their one header bid.
    std::set<std::string> m_AmazonCacheDict;

    // Of the latest show.
    std::function<void(bool)> m_RewardCallback;
    std::string m_RewardData;
    std::string m_DisplayingId;
    bool m_IsRewardReceived = false;
};
} // namespace Zorvane
