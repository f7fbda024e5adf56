/*
 * Shows rewarded videos and turns the mediation's events into reports, leaving the choice of what
 * to load and show to hooks of the derived strategy. Start() connects the handlers and asks for
 * the base unit; a loaded or failed event is reported first and then handed to OnFilled() or
 * OnLoadFailed(). ShowRewardedVideo() stores the callback and resets the reward flag, which the
 * reward event sets. Both the hidden and the display-failed event finish in EndShow(), which runs
 * the callback and then OnShowEnded().
 */
#include "sdk/ads/rewarded/RewardedAds.h"

#include "engine/core/Format.h"
#include "engine/storage/Store.h"
#include "sdk/ads/AdConst.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/ads/AdsImpl.h"
#include "sdk/ads/PreBid.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/StatusManager.h"

#include <algorithm>

namespace Zorvane
{
namespace
{
constexpr AdKind Kind = AdKind::REWARDED;
constexpr Vec2Int VideoSize{320, 480};
} // namespace

RewardedAds::RewardedAds(const char* version, AdUnit unit, FloorList floors)
    : BaseAds(AdFormat::REWARDED, "ZorvAdsRewarded", std::move(unit), std::move(floors)), m_Version(version)
{
}

void RewardedAds::Start()
{
    AnalyticsManager::UserProperty(AdConst::RewardedAdUserProperty, m_Version);
    InitializeRewardedAds();
}

bool RewardedAds::IsRewardedAvailable() const
{
    // The initialisation check comes first, so the units are not asked about before the mediation
    // is up.
    return Mediation().IsInitialized() && GetCacheSize() > 0;
}

bool RewardedAds::ShowRewardedVideo(const std::string& placement, const ValueMap& rewardList,
                                    const ValueMap& customData, std::function<void(bool)> rewardCallback)
{
    // A refused show is reported and returns false; its callback is neither stored nor run.
    if (!IsRewardedAvailable())
    {
        Log("ShowRewardedVideo not available ");
        SendUnshownEvents(m_Format, AdResult::NoAd, placement);
        SendEmptyTrigger(m_Format, placement);
        return false;
    }

    // Set before Show(), because the event handlers read these members. A reward flag left from an
    // earlier video would otherwise count for this one.
    m_RewardCallback = std::move(rewardCallback);
    m_IsRewardReceived = false;
    SerializeRewardList(rewardList);

    const std::string adUnitId = GetMaxRewardedAd();
    const std::string data = CustomDataText(customData);
    Log(Format("ShowRewardedVideo adunit: {0}, placement: {1}, customData: {2}", adUnitId, placement, data));
    // If the mediation has no information on the ad, the show event is left out but the video is
    // still shown.
    if (const std::optional<MediatedAd> ad = Mediation().AdInfo(Kind, adUnitId))
        SendShowEvent(m_Format, ReportOf(*ad), placement);
    ShowAd(adUnitId);
    // This cache size is taken before Show(), while the chosen ad still lies in the mediation.
    SendTriggerEvents(placement, adUnitId, GetCacheSize());

    // From here until EndShow() IsDisplaying() is true for this unit, which keeps csv7 from
    // loading it during its own show.
    m_DisplayingId = adUnitId;
    AdScreen::Instance().AdShown = true;
    Mediation().Show(Kind, adUnitId, placement, data);
    return true;
}

bool RewardedAds::IsReady(const std::string& adUnitId)
{
    return Mediation().IsReady(Kind, adUnitId);
}

// An unknown ad gives nullopt and not 0, so that callers can tell it from an ad that is known to
// pay nothing.
std::optional<double> RewardedAds::RevenueOf(const std::string& adUnitId)
{
    const std::optional<MediatedAd> ad = Mediation().AdInfo(Kind, adUnitId);
    return ad ? std::optional(ad->m_Revenue) : std::nullopt;
}

int RewardedAds::GetCacheSize() const
{
    // The base unit is counted apart from the floors: two ready floors and a ready base unit make
    // 3.
    return static_cast<int>(std::ranges::count_if(m_AdsInfoList, IsReady, &AdConfigInfo::aid)) +
           (IsReady(m_BaseAdId) ? 1 : 0);
}

const AdConfigInfo* RewardedAds::FirstReadyFloor() const
{
    // The first match is the highest floor only because the list runs from the highest price to
    // the lowest. The result points into that list, or is null when no floor is ready.
    const auto found = std::ranges::find_if(m_AdsInfoList, IsReady, &AdConfigInfo::aid);
    return found == m_AdsInfoList.end() ? nullptr : &*found;
}

void RewardedAds::AskMediation(const std::string& adUnitId)
{
    // The id is captured by copy, since the load may run after the bid has ended and this call has
    // returned.
    const auto load = [adUnitId] { Mediation().Load(Kind, adUnitId); };
    // insert() tells whether the id is new. The first request for a unit enters it and bids; the
    // second finds it there and loads directly. It is entered before the bid runs, so the outcome
    // of the bid does not matter. Without a slot nothing is entered.
    if (m_AmazonSlotId.empty() || !m_AmazonCacheDict.insert(adUnitId).second)
        load();
    else
        PreBid{Kind, adUnitId, m_AmazonSlotId, VideoSize}.Run(this, load);
}

// With the key of the latest request, whichever unit that was for.
void RewardedAds::ReportLoad(std::string_view eventName, const std::string& adUnitId, int cacheSize,
                             std::string failReason) const
{
    ReportRequest(eventName, {.waterfallConfig = adUnitId,
                              .requestType = RequestTypeOf(adUnitId),
                              .requestKey = m_RequestKey,
                              .cacheSize = cacheSize,
                              .failReason = std::move(failReason)});
}

// Floors are loaded only later, by climbing up from the fills.
void RewardedAds::InitializeRewardedAds()
{
    // The handlers are connected before the first load, or its answer could be missed.
    MediationEvents& events = Mediation().Events(Kind);
    events.m_Loaded.Connect(this, std::bind_front(&RewardedAds::OnRewardedAdLoadedEvent, this));
    events.m_LoadFailed.Connect(this, std::bind_front(&RewardedAds::OnRewardedAdLoadFailedEvent, this));
    events.m_DisplayFailed.Connect(this, std::bind_front(&RewardedAds::OnRewardedAdDisplayFailedEvent, this));
    events.m_Hidden.Connect(this, std::bind_front(&RewardedAds::OnRewardedAdHiddenEvent, this));
    events.m_Clicked.Connect(this, std::bind_front(&RewardedAds::OnRewardedAdClickedEvent, this));
    events.m_Displayed.Connect(this, std::bind_front(&RewardedAds::OnRewardedAdDisplayedEvent, this));
    events.m_RewardReceived.Connect(this, std::bind_front(&RewardedAds::OnRewardedAdReceivedRewardEvent, this));
    events.m_RevenuePaid.Connect(this, std::bind_front(&RewardedAds::OnAdRevenuePaidEvent, this));
    LoadAd(BaseUnit(), LoadState::BASE);
}

void RewardedAds::SerializeRewardList(const ValueMap& rewardList)
{
    // The text stays in m_RewardData for the later reports of this show. An empty list is kept as
    // empty text without going through ToJsonText().
    m_RewardData = rewardList.Entries().empty() ? "" : ToJsonText(rewardList);
    Log("SerializeRewardList " + m_RewardData);
}

void RewardedAds::OnRewardedAdLoadedEvent(const MediatedAd& ad)
{
    LogAd("OnRewardedAdLoadedEvent", ReportOf(ad));
    CacheFilledTime(ad.m_UnitId);
    ReportLoad("ad_filled", ad.m_UnitId, GetCacheSize());
    // The revenue enters the history before OnFilled(), where a strategy may already choose its
    // next floor.
    SetHistoryRevenue(ad.m_Revenue);
    OnFilled(ad);
}

void RewardedAds::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const MediationError& error)
{
    Log(Format("OnRewardedAdLoadFailedEvent: id-{0}, code-{1}, message-{2}, loadState-{3}", adUnitId, error.m_Code,
               error.m_Message, m_LoadState));
    ReportLoad("ad_request_failed", adUnitId, GetCacheSize(), error.m_Message);
    OnLoadFailed(adUnitId);
}

void RewardedAds::OnRewardedAdDisplayedEvent(const MediatedAd& ad)
{
    AdScreen::Instance().AdShown = true;
    LogAd("OnRewardedAdDisplayedEvent", ReportOf(ad));
}

void RewardedAds::OnRewardedAdClickedEvent(const MediatedAd& ad) const
{
    LogAd("OnRewardedAdClickedEvent", ReportOf(ad));
}

// A video that could not be displayed ends like one that was closed, but always without a reward.
// The failure is reported before EndShow(), which clears the unit's request key.
void RewardedAds::OnRewardedAdDisplayFailedEvent(const MediatedAd& ad, const MediationError& error)
{
    AdReport report = ReportWithReward(ad);
    LogAd("OnRewardedAdDisplayFailedEvent", report, Format(", code-{0}, message-{1}", error.m_Code, error.m_Message));
    // Filled in after the log line, which has the message from its own suffix already.
    report.failReason = error.m_Message;
    ReportLifecycle(AdLifecycle::DisplayFailed, report);
    EndShow(ad.m_UnitId, false);
}

void RewardedAds::OnRewardedAdReceivedRewardEvent(const MediatedAd& ad)
{
    LogAd("OnRewardedAdReceivedRewardEvent", ReportOf(ad));
    // Only notes the reward; the callback waits until the video is closed and the hidden event
    // passes this flag on. The counter goes up here all the same, at the reward and not at the
    // close.
    m_IsRewardReceived = true;
    StatusManager::Increment(StatusConst::RewardedVideos);
}

void RewardedAds::OnAdRevenuePaidEvent(const MediatedAd& ad)
{
    AdReport report = ReportWithReward(ad);
    LogAd("OnAdRevenuePaidEvent", report);
    report.cacheSize = GetCacheSize();
    report.storageTime = GetStorageTime();
    ReportLifecycle(AdLifecycle::RevenuePaid, report);

    // Sum and count have to grow together, since AverageEcpm() of csv3 divides one by the other.
    Store::SetFloat(AdConst::HISTORY_REWARDS_REVENUE,
                    Store::GetFloat(AdConst::HISTORY_REWARDS_REVENUE) + static_cast<float>(ad.m_Revenue));
    StatusManager::Increment(AdConst::HISTORY_REWARDS_COUNT);
}

void RewardedAds::OnRewardedAdHiddenEvent(const MediatedAd& ad)
{
    AdReport report = ReportWithReward(ad);
    LogAd("OnRewardedAdHiddenEvent", report);
    // Read before EndShow(), which resets the flag. EndShow() takes it by value, so the callback
    // still gets what it was at the close.
    report.isRewardReceived = m_IsRewardReceived;
    report.impressionTime = GetImpressionTime();
    ReportLifecycle(AdLifecycle::Dismiss, report);
    EndShow(ad.m_UnitId, m_IsRewardReceived);
}

// Adds the reward list of the latest show, whichever unit the ad belongs to.
AdReport RewardedAds::ReportWithReward(const MediatedAd& ad) const
{
    AdReport report = ReportOf(ad);
    report.rewardData = m_RewardData;
    return report;
}

// The show is forgotten before the callback runs, since that may start the next one.
void RewardedAds::EndShow(const std::string& adUnitId, bool isRewarded)
{
    AdScreen::Instance().AdShown = false;
    m_DisplayingId.clear();
    m_IsRewardReceived = false;
    ClearShowedReqeustKey(adUnitId);
    // The exchange empties the member before the call. A callback that starts another show can
    // therefore store a new one without losing it, and a second end event finds nothing to run.
    if (const std::function<void(bool)> callback = std::exchange(m_RewardCallback, nullptr))
        callback(isRewarded);
    // Comes last, when the unit no longer counts as displayed, so that a strategy may load it
    // again at once.
    OnShowEnded(adUnitId);
}
} // namespace Zorvane
