/*
 * Passes a rewarded ad on to the SDK and runs the caller's action only if it was watched; a
 * request that is turned down shows a message instead.
 */
#include "app/ui/RewardedVideo.h"

#include "app/ui/UIManager.h"
#include "sdk/ads/AdManager.h"

void RewardedVideo::Offer(const Owner* owner, std::string_view placement, const Zorvane::ValueMap& rewardList,
                          Action onWatched)
{
    const auto onResult = [onWatched = std::move(onWatched)](bool isWatched) {
        if (isWatched)
            onWatched();
    };
    if (!Zorvane::AdManager::ShowRewardedAd(placement, rewardList, {}, {owner, onResult}))
        UIManager::Instance().ShowMessage(LanguageKey::video_load_fail);
}
