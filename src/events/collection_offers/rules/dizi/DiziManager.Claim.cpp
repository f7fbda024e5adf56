/*
 * Takes a claim from the tap to the granted reward. CheckClaim says whether one may start,
 * BeginClaim fixes the reward, level, day and activity in a DiziClaim, and CompleteClaim compares
 * that snapshot with the present state before it pays. The ladder moves on only at completion, so
 * a claim that is dropped halfway leaves its step claimable.
 */
#include "events/collection_offers/rules/dizi/DiziManager.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/RewardUtils.h"
#include "engine/core/Random.h"
#include "sdk/core/AnalyticsManager.h"

DiziClaimStatus DiziManager::CheckClaim(bool isAdFree) const
{
    if (!IsOpenWeek())
        return DiziClaimStatus::Ended;
    if (!m_CurOnlineSaveData.HasClaimableStep())
        return DiziClaimStatus::NothingToClaim;
    // Players without ads skip the wait of CLAIM_INTERVAL.
    return !isAdFree && GetNowTime() < GetNextClaimTime() ? DiziClaimStatus::TooSoon : DiziClaimStatus::Ready;
}

DiziClaim DiziManager::BeginClaim() const
{
    const DiziSaveData& data = m_CurOnlineSaveData;
    if (!data.HasClaimableStep())
        return {};
    return {GetReward(), data.m_ClaimLevel + 1, GetNowTime().Date(), data.m_StartTime};
}

bool DiziManager::CompleteClaim(const DiziClaim& claim)
{
    // The video sends the game to the background, and coming back from there can open a new activity.
    const bool isSameActivity = claim.m_ActivityStart == m_CurOnlineSaveData.m_StartTime;
    // Completion brings m_ClaimLevel up to the claim's level, so completing the same claim again
    // is refused.
    const bool isTaken = isSameActivity && claim.m_Level <= m_CurOnlineSaveData.m_ClaimLevel;
    if (claim.m_Day != GetNowTime().Date() || isTaken)
        return false;

    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Dizi_Reward,
                                         {{"param", claim.m_Level}, {"week", GetShowDiZiWeekConfig()}});
    RewardUtils::AddProps(claim.m_Reward.m_RewardType, claim.m_Reward.m_Count, ResourceType::Dizi,
                          AnalyticPropCart::Dizi);
    // If another activity has opened on the same day, the reward is still granted, but the new
    // ladder is left untouched.
    if (isSameActivity)
        AdvanceLadder();
    EventManager::Instance().TriggerEvent(EventName::UpdateOnlineRedPoint);
    return true;
}

void DiziManager::AdvanceLadder()
{
    SetNextOnlineActiviteLevel();
    // After step 3, the last, there is no step 4. The activity is then marked finished, and the
    // check below opens a new one only if the date has changed.
    if (HasNextCanClaimRewardData())
        return;
    FinishActivitie();
    CheckStartNewActivitie();
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Dizi_End);
}

RewardInfo DiziManager::GetReward() const
{
    const DiziRewardData* step = GetNextCanClaimRewardData();
    if (!step)
        return {};
    if (!step->IsRandom())
        return {step->m_RewardType, step->m_RewardCount};
    // One index serves both lists, so they must be equally long: 1 gives Coin with 100, 2 gives
    // HammerLimit with 900. Each call draws again, so the result has to be kept, as BeginClaim
    // does.
    const int drawn = Random::Index(step->m_RewardList.size());
    return {step->m_RewardList[drawn], step->m_RewardCountList[drawn]};
}

DateTime DiziManager::GetNextClaimTime() const
{
    return m_CurOnlineSaveData.m_LastClaimOnlineTime.AddSeconds(CLAIM_INTERVAL);
}

void DiziManager::SetNextOnlineActiviteLevel()
{
    if (!m_CurOnlineSaveData.HasClaimableStep())
        return;
    // The wait for the next claim runs from this moment.
    m_CurOnlineSaveData.m_LastClaimOnlineTime = GetNowTime();
    ++m_CurOnlineSaveData.m_ClaimLevel;
    m_CurOnlineSaveData.SaveData();
}
