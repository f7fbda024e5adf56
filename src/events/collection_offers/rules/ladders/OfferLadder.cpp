/*
 * Runs two weekly ladders through one class, with the differences between them held in a set of
 * traits. The parity of the week picks the ladder, and GetRemain() restarts that ladder when its
 * saved start is too old. A free step is claimed by moving up and then granting its rewards; a
 * paid one only sends a purchase request, and the level moves when Advance() is called. Level,
 * start time and on flag live in the player's preferences, so the ladder objects themselves stay
 * constant.
 */
#include "events/collection_offers/rules/ladders/OfferLadder.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/ResourceType.h"
#include "app/definitions/StorageKeys.h"
#include "app/definitions/UIPath.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/time/TimeCenter.h"
#include "events/collection_offers/rules/ladders/EndlessTreasureConfig.h"
#include "events/collection_offers/rules/ladders/MidnightPartyConfig.h"
#include "events/common/EventTime.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/AnalyticsManager.h"

namespace
{
constexpr int DaysPerWeek = 7;
// The goods of a free step that leads to this level or a higher one are reported as bought.
constexpr int FirstPaidLevel = 3;

DateTime StartOfWeek(DateTime dateTime)
{
    return EventTime::DayOfSameWeek(dateTime, DayOfWeek::Monday);
}

// Stays in 64 bits because the age of a very old start date, in seconds, can exceed an int.
int64_t WholeSeconds(TimeSpan span)
{
    return span.Ticks() / TimeSpan::TicksPerSecond;
}
} // namespace

const OfferLadder& OfferLadder::EndlessTreasure()
{
    // There is one object per ladder, and GetRemain() tells them apart by address. The table is
    // given as a function, so its rows are built when first asked for and not with this constant.
    static constexpr OfferLadder Ladder({
        .m_TotalTime = GameDefine::EndlessTreasureTotalTime,
        .m_TurnOnKey = GameDefine::EndlessTreasureTurnOn,
        .m_StartKey = GameDefine::EndlessTreasureDateTime,
        .m_LevelKey = GameDefine::CurrentEndlessTreasureLevel,
        .m_Placement = "EndlessTreasure",
        .m_PurchaseEvent = AnalyticsEvents::Click_EndlessTreasure_Purchase,
        .m_LevelEvent = AnalyticsEvents::EndlessTreasure_Reward_Level,
        .m_DialogPath = UIPath::EndlessTreasureDialog,
        .m_Table = &EndlessTreasureConfig::Table,
    });
    return Ladder;
}

const OfferLadder& OfferLadder::MidNightParty()
{
    static constexpr OfferLadder Ladder({
        .m_TotalTime = GameDefine::MidNightPartyTotalTime,
        .m_TurnOnKey = GameDefine::MidNightPartyTurnOn,
        .m_StartKey = GameDefine::MidNightPartyDateTime,
        .m_LevelKey = GameDefine::CurrentMidNightPartyLevel,
        .m_Placement = "MidNightParty",
        .m_PurchaseEvent = AnalyticsEvents::Click_MidNightParty_Purchase,
        .m_LevelEvent = AnalyticsEvents::MidNightParty_Reward_Level,
        .m_DialogPath = UIPath::MidNightPartyDialog,
        .m_Table = &MidnightPartyConfig::Table,
    });
    return Ladder;
}

const OfferLadder& OfferLadder::OfWeek(DateTime dateTime)
{
    // Odd weeks get the endless treasure, even weeks the midnight party.
    return WeekOfYear(dateTime) % 2 == 1 ? EndlessTreasure() : MidNightParty();
}

const OfferLadder* OfferLadder::Current()
{
    const bool isOpen =
        PlayerDataModule::Instance().IsUnlockTreasure() && TimeCenter::Instance().IsServerDateTimeReady();
    // The week is worked out only once the server time is ready, so that the device clock alone
    // cannot choose a ladder.
    return isOpen ? &OfWeek(EventTime::BestKnownNow()) : nullptr;
}

int OfferLadder::WeekOfYear(DateTime dateTime)
{
    // In 2025, 1 January is a Wednesday, so counting starts on Monday 30 December 2024. Monday 6
    // January is 7 days on, and 7 / 7 + 1 makes it week 2.
    return (dateTime - StartOfWeek(DateTime(dateTime.Year(), 1, 1))).Days() / DaysPerWeek + 1;
}

int OfferLadder::GetRemain(DateTime dateTime) const
{
    // Leaves before anything is written, so asking about the resting ladder does not restart it.
    if (&OfWeek(dateTime) != this)
        return NotItsWeek;

    const DateTime monday = StartOfWeek(dateTime);
    const int64_t age = WholeSeconds(dateTime - PlayerPrefsUtil::GetDateTime(m_Traits.m_StartKey));
    // A ladder that was never turned on starts here as well. An age below zero, from a clock set
    // back, does not restart it.
    if (!PlayerPrefsUtil::GetBool(m_Traits.m_TurnOnKey) || age > m_Traits.m_TotalTime)
    {
        PlayerPrefsUtil::SetBool(m_Traits.m_TurnOnKey, true);
        // Monday is saved, not the moment of asking, so a player who comes on Thursday gets no
        // extra days.
        PlayerPrefsUtil::SetDateTime(m_Traits.m_StartKey, monday);
        SetLevel(1);
    }
    return m_Traits.m_TotalTime - static_cast<int>(WholeSeconds(dateTime - monday));
}

int OfferLadder::Level() const
{
    // An unset or zero level reads as the first step.
    return std::max(PlayerPrefsUtil::GetInt(m_Traits.m_LevelKey), 1);
}

void OfferLadder::SetLevel(int level) const
{
    PlayerPrefsUtil::SetInt(m_Traits.m_LevelKey, level);
}

void OfferLadder::AddLevel(int count) const
{
    // Stops at the largest int instead of wrapping round to a negative level, which would read as
    // step 1.
    SetLevel(SaturatingAdd(Level(), count));
}

const ProductData* OfferLadder::ProductOf(const TreasureRewardInfo& step)
{
    for (const ProductData* product : IAPManager::Instance().EndlessProductList())
        if (product->m_ID == step.ProductID)
            return product;
    return nullptr;
}

bool OfferLadder::ClaimFreeStep(const TreasureRewardInfo& step) const
{
    if (!step.IsFree())
        return false;

    // Must come before the rewards, because AddTreasureReward() reads the new level: step 1 leads
    // to level 2 and is reported as a reward, step 2 leads to level 3 and is reported as bought.
    Advance();
    for (const std::vector<RewardInfo>* rewards : {&step.TreasureRewardList, &step.NormalRewardList})
        for (const RewardInfo& reward : *rewards)
            AddTreasureReward(reward);
    return true;
}

bool OfferLadder::RequestPaidStep(const TreasureRewardInfo& step) const
{
    const ProductData* product = ProductOf(step);
    // Nothing has been sent or changed by this point, so a missing product leaves the step as it
    // was.
    if (!product)
        return false;
    RequestPurchase(*product);
    return true;
}

void OfferLadder::RequestPurchase(const ProductData& product) const
{
    Zorvane::AnalyticsManager::SendEvent(m_Traits.m_PurchaseEvent);
    IAPManager::Instance().InitiatePurchase(product.m_ID, m_Traits.m_Placement);
}

void OfferLadder::AddTreasureReward(const RewardInfo& reward) const
{
    const char* type = Level() < FirstPaidLevel ? ResourceType::Reward : ResourceType::IAP;
    PlayerDataModule::Instance().AddProp(reward.RewardType2PropType(), reward.m_Count, type,
                                         AnalyticPropCart::EndlessTreasure);
}

void OfferLadder::Advance() const
{
    AddLevel(1);
    Zorvane::AnalyticsManager::SendEvent(m_Traits.m_LevelEvent, std::to_string(Level()));
}
