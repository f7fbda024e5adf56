#pragma once

#include "sdk/core/AnalyticsPlatform.h"

namespace Zorvane
{
// The back end over the social network's app events. It also reads the link that brought the install.
class FacebookPlatform : public AnalyticsPlatform
{
public:
    void Init(Action onInitializeComplete) override;
    void SetUserId(std::string_view) override {}
    void SendEvent(std::string_view eventName, const Value& param) override;
    void SendEvent(std::string_view eventName, const ValueMap& parameters) override;

    // What happens in the game, told in the network's standard events.
    void SendDailyInterstitialEvent() const;
    void SendDailyRewardVideoEvent() const;
    void SendRewardedAdShow() const;
    void SendInterstitialShow() const;
    void SendLevelComplete() const;
    void SendRemoveAd() const;
    void SendIAAAdEvent(float price) const;

private:
    void Activate(const Action& onInitializeComplete);
};
} // namespace Zorvane
