/*
 * Keeps the player's coins, tools, free boost time and shop gift times, and reports how the stocks
 * change. One table ties each kind to its key, starting number and shortage event, and StockOf is
 * the checked way into it. UseProp and AddProp change the stock first, so that listeners told
 * afterwards read the new number, then report to analytics and the game service and ask for a
 * delayed save. SetPropNum only stores, with no announcement or report.
 */
#include "app/storage/PlayerDataModule.h"
#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/GameServiceIds.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/DataSyncManager.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/AnalyticsManager.h"

#include <algorithm>

namespace
{
constexpr float CloudSaveDelaySeconds = 1;
// A balance under this is reported as a shortage.
constexpr int LowCoinBalance = 160;

struct Stock
{
    const char* m_Key;
    // Used as the default on reading and not stored by it, so a new value here also changes what
    // players with an untouched stock own.
    int m_StartingNum;
    const char* m_ShortageEvent;
};

// In the order of PropType.
constexpr Stock Stocks[] = {
    {GameDefine::PropCoinNum, 200, AnalyticsEvents::CoinNotEnough},
    {GameDefine::PropHammerNum, 3, AnalyticsEvents::HammerNotEnough},
    {GameDefine::PropBombNum, 3, AnalyticsEvents::BombNotEnough},
    {GameDefine::PropRollbackNum, 3, AnalyticsEvents::UndoNotEnough},
    {GameDefine::PropBoostNum, 3, AnalyticsEvents::BoostNotEnough},
    {GameDefine::PropRocketNum, 3, AnalyticsEvents::RocketNotEnough},
};

// The kind is the row number, so rows and enum values must stay in step. A value past the table
// gives null, and so does a negative one, which turns into a huge index.
const Stock* StockOf(PropType kind)
{
    const auto index = static_cast<size_t>(kind);
    return index < std::size(Stocks) ? &Stocks[index] : nullptr;
}

const char* ShopGiftKey(ShopFreeRewardType kind)
{
    return kind == ShopFreeRewardType::Free ? GameDefine::ShopFreeGiftTime : GameDefine::ShopADGiftTime;
}
} // namespace

int PlayerDataModule::GetPropNum(PropType kind) const
{
    const Stock* stock = StockOf(kind);
    return stock ? PlayerPrefsUtil::GetInt(stock->m_Key, stock->m_StartingNum) : 0;
}

void PlayerDataModule::SetPropNum(PropType kind, int num)
{
    if (const Stock* stock = StockOf(kind))
        PlayerPrefsUtil::SetInt(stock->m_Key, num);
}

// Asks whether the coins would pay for this many pieces, not whether they are in stock. The
// product is made in 64 bits: 100000 pieces at 30000 coins come to 3000000000, more than a 32-bit
// int holds.
bool PlayerDataModule::CheckIsEnough(PropType kind, int num) const
{
    return num <= 0 || CoinNum() >= int64_t{num} * IAPManager::GetPropPrice(kind);
}

// The number is the amount taken only for coins. Other kinds lose one piece a call, and the number
// goes just into the reports.
void PlayerDataModule::UseProp(PropType kind, std::string_view type, std::string_view place, int number)
{
    if (StockOf(kind))
    {
        const bool isCoin = kind == PropType::Coin;
        SetPropNum(kind, SaturatingSubtract(GetPropNum(kind), isCoin ? number : 1));
        AnnounceStock(kind);
        // Coins are reported after each spend that leaves fewer than 160, such as 200 - 50 = 150;
        // other kinds only when the last piece goes.
        if (isCoin ? CoinNum() < LowCoinBalance : GetPropNum(kind) == 0)
            ReportShortage(kind);
        DataSyncManager::Instance().ReportEvent(GameServiceIds::SpendEvent(kind, place), number);
    }
    // Outside the check, so a kind without a stock is still reported and saved.
    Zorvane::AnalyticsManager::SpendVirtualCurrency(EnumName(kind), number, type, place);
    GameManager::DelaySaveGame(CloudSaveDelaySeconds);
}

// A grant below 1 leaves no trace, neither report nor save. When isUpdateNum is false the new
// number is stored, but the stock's listeners are not told. A damaged stock of -4 with a grant of
// 3 ends at 3.
void PlayerDataModule::AddProp(PropType kind, int addNum, std::string_view type, std::string_view place,
                               bool isUpdateNum)
{
    if (addNum < 1)
        return;

    // Only a damaged store holds a stock below zero: the grant must not be swallowed by it.
    SetPropNum(kind, SaturatingAdd(std::max(0, GetPropNum(kind)), addNum));
    if (isUpdateNum)
        AnnounceStock(kind);
    // Does not depend on isUpdateNum, so a silent grant of boosts still raises this event.
    if (kind == PropType::Boost)
        EventManager::Instance().TriggerEvent(EventName::UpdateBoostUI);

    Zorvane::AnalyticsManager::EarnVirtualCurrency(EnumName(kind), addNum, type, place);
    if (const auto event = GameServiceIds::SourceEvent(kind, type))
        DataSyncManager::Instance().ReportEvent(*event, addNum);
    GameManager::DelaySaveGame(CloudSaveDelaySeconds);
}

// Coins have no signal of their own, so connecting to them does nothing; their changes go out as
// UI_EVENT_REFRESH_MONEY_NUM. Removal needs the same owner that was given here.
void PlayerDataModule::AddUpdateNumEvent(PropType kind, const Owner* owner, Action action)
{
    if (Signal<>* event = UpdateNumEvent(kind))
        event->Connect(owner, std::move(action));
}

void PlayerDataModule::RemoveUpdateNumEvent(PropType kind, const Owner* owner)
{
    if (Signal<>* event = UpdateNumEvent(kind))
        event->Disconnect(owner);
}

Signal<>* PlayerDataModule::UpdateNumEvent(PropType kind)
{
    switch (kind)
    {
    case PropType::Hammer: return &m_HammerUpdateNumEvent;
    case PropType::Bomb: return &m_BombUpdateNumEvent;
    case PropType::Undo: return &m_UndoUpdateNumEvent;
    case PropType::Boost: return &m_BoostUpdateNumEvent;
    case PropType::Rocket: return &m_RocketUpdateNumEvent;
    default: return nullptr;
    }
}

const Signal<>* PlayerDataModule::UpdateNumEvent(PropType kind) const
{
    // The cast selects the other overload, which merely returns a member's address. Without it
    // this method would call itself without end.
    return const_cast<PlayerDataModule*>(this)->UpdateNumEvent(kind);
}

void PlayerDataModule::AnnounceStock(PropType kind) const
{
    if (kind == PropType::Coin)
        EventManager::Instance().TriggerEvent(EventName::UI_EVENT_REFRESH_MONEY_NUM);
    else if (const Signal<>* event = UpdateNumEvent(kind))
        event->Raise();
}

// Needs a kind that has a row in the table, because the result of StockOf is used untested;
// UseProp calls it only after that check.
void PlayerDataModule::ReportShortage(PropType kind) const
{
    const int times = PlayerPrefsUtil::AddInt(Format(GameDefine::NotEnough, kind), 1);
    const std::string level = Format("{0}-{1}", CurrentStageIndex(), CurrentLevelIndex());
    Zorvane::AnalyticsManager::SendEvent(StockOf(kind)->m_ShortageEvent,
                                         {{"times", times}, {"level", level}, {"day", GameManager::ActiveDay()}});
}

DateTime PlayerDataModule::BoostFreeEndTime() const
{
    return PlayerPrefsUtil::GetDateTime(GameDefine::BoostFreeEndTime);
}

void PlayerDataModule::SetBoostFreeEndTime(DateTime time)
{
    PlayerPrefsUtil::SetDateTime(GameDefine::BoostFreeEndTime, time);
}

bool PlayerDataModule::IsInFreeBoostTime() const
{
    return BoostFreeEndTime() > Clock::Now();
}

void PlayerDataModule::RewardBoostFreeTime(TimeSpan timeSpan)
{
    // Extends from the later of the present end and now: with 10 minutes left, a reward of 30
    // gives 40, and after the end it gives 30. A negative span is ignored.
    if (timeSpan >= TimeSpan())
        SetBoostFreeEndTime(std::max(BoostFreeEndTime(), Clock::Now()) + timeSpan);
}

BoostPropType PlayerDataModule::RandomBoostPropType() const
{
    // In test mode a set default makes the pick repeatable; None means no override.
    if (GameDefine::IsTestMode() && GameDefine::DefaultBoostPropType() != BoostPropType::None)
        return GameDefine::DefaultBoostPropType();

    constexpr BoostPropType Boosters[] = {BoostPropType::FiveBreak, BoostPropType::Rocket, BoostPropType::Airplane,
                                          BoostPropType::ObstacleBreak, BoostPropType::ElimCross};
    return Random::Pick(Boosters);
}

DateTime PlayerDataModule::ShopFreeGiftTime() const
{
    return PlayerPrefsUtil::GetDateTime(GameDefine::ShopFreeGiftTime);
}

DateTime PlayerDataModule::ShopADGiftTime() const
{
    return PlayerPrefsUtil::GetDateTime(GameDefine::ShopADGiftTime);
}

// At zero or below the interval has passed. If it were 3600, a claim 600 seconds ago would give
// 3000, and one 4000 seconds ago -400. A now that lies before the claim gives more than the whole
// interval.
int64_t PlayerDataModule::GetShopGiftReadySeconds(ShopFreeRewardType kind, DateTime now) const
{
    const bool isFree = kind == ShopFreeRewardType::Free;
    const TimeSpan sinceClaim = now - (isFree ? ShopFreeGiftTime() : ShopADGiftTime());
    const int interval = isFree ? GameDefine::ShopFreeGiftSeconds : GameDefine::ShopADGiftSeconds;
    return interval - static_cast<int64_t>(sinceClaim.TotalSeconds());
}

// Starts the wait anew without testing whether the old one is over, which is left to the caller.
void PlayerDataModule::ClaimShopGift(ShopFreeRewardType kind, DateTime now)
{
    PlayerPrefsUtil::SetDateTime(ShopGiftKey(kind), now);
}
