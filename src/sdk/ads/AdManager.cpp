/*
 * Stands between the game and the ad back end, turning away requests that cannot be served and
 * passing the rest on. The static methods share one AdManagerState, which holds the back end once
 * Initialize() has made it. Interstitial requests pass the campaign block, then readiness, then
 * the removed-ads state. A rewarded show parks its handler in the state, and VideoCallback() later
 * collects it.
 */
#include "sdk/ads/AdManager.h"

#include "engine/core/Global.h"
#include "engine/storage/Store.h"
#include "sdk/ads/AdConst.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/ads/ZorvaneMaxAdsImpl.h"
#include "sdk/core/AttributionManager.h"
#include "sdk/core/RemoteRecord.h"

namespace Zorvane
{
namespace
{
struct AdManagerState
{
    // Null until Initialize(), which is what IsInited() tests.
    std::unique_ptr<AdsImpl> adsImpl;
    // As told before there was a back end.
    std::optional<bool> isRemovedAd;
    std::vector<AdBlock> blockList;
    RewardHandler m_VideoSuccessAction;
};

AdManagerState& State()
{
    return Global<AdManagerState>();
}

// Needs adsImpl to be set, so callers ask IsInited() or IsInitialized() first.
AdsImpl& BackEnd()
{
    return *State().adsImpl;
}

// Reports the reason if the answer is no, unless that is the campaign block.
bool MayShowInterstitial(std::string_view placement)
{
    // Asked first, so a spared interstitial is counted even while the back end is not ready or ads
    // are removed.
    if (AdManager::ShouldBlockAd())
        return false;
    if (!AdManager::IsInitialized())
    {
        SendEmptyTrigger(AdFormat::INTER, placement);
        SendUnshownEvents(AdFormat::INTER, AdResult::NotInitialize, placement);
        return false;
    }
    if (AdManager::IsRemovedAds())
    {
        SendUnshownEvents(AdFormat::INTER, AdResult::RemovedAd, placement);
        return false;
    }
    return true;
}
} // namespace

void AdManager::Initialize(AdSdkConfig adConfig)
{
    if (IsInited())
        return;
    // An answer given before the start wins in both directions: told false, a configured true
    // becomes false; told nothing, the configured value stays.
    adConfig.SetRemovedAds(State().isRemovedAd.value_or(adConfig.isRemovedAd));
    State().adsImpl = std::make_unique<ZorvaneMaxAdsImpl>();
    BackEnd().Initialize(std::move(adConfig));
}

bool AdManager::IsInited()
{
    return State().adsImpl != nullptr;
}

bool AdManager::IsInitialized()
{
    return IsInited() && BackEnd().IsInitialized();
}

bool AdManager::IsRemovedAds()
{
    return IsInited() && BackEnd().IsRemovedAds();
}

void AdManager::SetRemoveAdsState(bool removed)
{
    if (IsInited())
        BackEnd().SetRemoveAdsState(removed);
    else
        State().isRemovedAd = removed;
}

void AdManager::RemoveAds()
{
    if (!IsInited())
        return;
    ZorvLogger::Log("AdsWrapper RemoveAds");
    BackEnd().RemoveBanner();
}

bool AdManager::ShowInterstitial(std::string_view placement, const ValueMap& customData,
                                 DismissHandler onDismissHandler, float delay)
{
    // The handler is handed on only if the checks pass; on a refusal it is dropped uncalled.
    return MayShowInterstitial(placement) &&
           BackEnd().ShowInterstitial(std::string(placement), customData, std::move(onDismissHandler), delay);
}

bool AdManager::ShowAppOpenInterstitial(std::string_view placement, const ValueMap& customData,
                                        DismissHandler onDismissHandler, float delay)
{
    return MayShowInterstitial(placement) &&
           BackEnd().ShowAppOpenInterstitial(std::string(placement), customData, std::move(onDismissHandler), delay);
}

bool AdManager::ShowAppOpenAd(std::string_view placement, const ValueMap& customData, DismissHandler onDismissHandler)
{
    if (IsInitialized() && !IsRemovedAds())
        return BackEnd().ShowAppOpenAd(std::string(placement), customData, std::move(onDismissHandler));
    // Reached when the back end is not ready or ads are removed, so a ready back end here means
    // removed ads.
    SendUnshownEvents(AdFormat::APPOPEN, IsInitialized() ? AdResult::RemovedAd : AdResult::NotInitialize, placement);
    return false;
}

bool AdManager::ShouldBlockAd()
{
    constexpr auto Key = FirebaseRemoteConfig::inter_block_config;
    const std::string text = FirebaseRemoteConfig::GetStringValue(Key);
    if (text.empty())
        return false;
    std::vector<AdBlock>& blockList = State().blockList;
    // Parsed until it yields entries, then kept; an unreadable text leaves the list empty and is
    // tried again at the next call.
    if (blockList.empty())
        blockList = ParseRemoteRecord<std::vector<AdBlock>>(Key, text).value_or(std::vector<AdBlock>());

    const std::string campaign = AttributionManager::GetCampaign();
    const int blocked = Store::GetInt(AdConst::ZORV_BLOCK_INTERSTITIAL);
    for (const AdBlock& block : blockList)
    {
        // With block_num 2, stored counts 0 and 1 block and become 1 and 2; the third request
        // finds 2 >= 2 and passes. The count is shared by all entries. An entry without a campaign
        // is skipped, or it would match a player whose campaign is empty.
        if (block.campaign.empty() || block.campaign != campaign || blocked >= block.block_num)
            continue;
        Store::SetInt(AdConst::ZORV_BLOCK_INTERSTITIAL, blocked + 1);
        return true;
    }
    return false;
}

bool AdManager::IsAdShown()
{
    return AdScreen::Instance().AdShown;
}

bool AdManager::IsRewardAdReady()
{
    return IsInitialized() && BackEnd().IsRewardedAvailable();
}

bool AdManager::ShowRewardedAd(std::string_view placement, const ValueMap& rewardList, const ValueMap& customData,
                               RewardHandler rewardHandler)
{
    if (!IsInitialized())
    {
        SendEmptyTrigger(AdFormat::REWARDED, placement);
        SendUnshownEvents(AdFormat::REWARDED, AdResult::NotInitialize, placement);
        return false;
    }
    // Parked before the show is started, replacing any earlier handler, so that the outcome finds
    // it however soon it comes.
    State().m_VideoSuccessAction = std::move(rewardHandler);
    return BackEnd().ShowRewardedVideo(std::string(placement), rewardList, customData, VideoCallback);
}

void AdManager::VideoCallback(bool isSuccess)
{
    // Taken out first, since a handler may ask for the next video.
    std::exchange(State().m_VideoSuccessAction, nullptr)(isSuccess);
}

void AdManager::ClearRewardHandler()
{
    State().m_VideoSuccessAction = nullptr;
}

void AdManager::ShowBanner()
{
    // The wish is noted even without a ready back end; BannerAds reads it at the end of its set-up
    // and shows the banner then.
    AdScreen::Instance().IsBannerShown = true;
    if (IsInitialized() && BackEnd().IsBannerEnabled())
        BackEnd().ShowBanner();
}

void AdManager::HideBanner()
{
    AdScreen::Instance().IsBannerShown = false;
    if (IsInitialized())
        BackEnd().HideBanner();
}

void AdManager::SetBannerCustomData(const ValueMap& customData)
{
    if (IsInitialized())
        BackEnd().SetBannerCustomData(customData);
}

bool AdManager::IsBannerLoaded()
{
    return IsInited() && BackEnd().IsBannerLoaded();
}
} // namespace Zorvane
