/*
 * Keeps each timed grant as two stored ints, the seconds granted and the timestamp they count
 * from, and works out what is left whenever it is asked. The TimedProps table ties a kind to its
 * keys; the methods find their row through Find and do nothing, or give 0, when there is none.
 * Free uses are a separate counter under a stage key: UseProp empties it and
 * ResetArcadeGameLimitProp refills it. Running out changes nothing in the store until
 * GetLimitSecond or RecalculatePropLimitTime is called.
 */
#include "app/storage/PlayerDataModule.h"
#include "app/core/Utils.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Saturate.h"
#include "sdk/core/AnalyticsManager.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr int FreeUsesPerLevel = 1;

// Something granted for a number of seconds on the game's own clock.
struct TimedProp
{
    LimitPropType m_Kind;
    const char* m_SecondsKey;
    const char* m_StartKey;
    // The double reward is no prop, and has no uses.
    std::optional<PropType> m_Prop = {};
    const char* m_UsesKey = nullptr;

    int Seconds() const { return PlayerPrefsUtil::GetInt(m_SecondsKey); }
    int Start() const { return PlayerPrefsUtil::GetInt(m_StartKey); }

    int SecondsLeft() const
    {
        // The sum is made in 64 bits because start plus seconds may not fit an int. With 300
        // seconds from 1000, 200 are left at 1100, and at 1400 the result of -100 is raised to 0.
        return Seconds() > 0 ? std::max(0, SaturatingCast<int>(int64_t{Start()} + Seconds() - Utils::Timestamp())) : 0;
    }

    // Overwrites both keys, so time that should carry over must be read with SecondsLeft before
    // this runs.
    void StartNow(int seconds) const
    {
        PlayerPrefsUtil::SetInt(m_SecondsKey, seconds);
        PlayerPrefsUtil::SetInt(m_StartKey, Utils::Timestamp());
    }
};

constexpr TimedProp TimedProps[] = {
    {LimitPropType::BombLimit, GameDefine::PropBombLimit, GameDefine::PropBombLimitTime, PropType::Bomb,
     GameDefine::PropBombLimitUseNum},
    {LimitPropType::HammerLimit, GameDefine::PropHammerLimit, GameDefine::PropHammerLimitTime, PropType::Hammer,
     GameDefine::PropHammerLimitUseNum},
    {LimitPropType::UndoLimit, GameDefine::PropUndoLimit, GameDefine::PropUndoLimitTime, PropType::Undo,
     GameDefine::PropUndoLimitUseNum},
    {LimitPropType::RocketLimit, GameDefine::PropRocketLimit, GameDefine::PropRocketLimitTime, PropType::Rocket,
     GameDefine::PropRocketLimitUseNum},
    {LimitPropType::DoubleLimit, GameDefine::DoubleRewardBuff, GameDefine::PropDoubleRewardBuffTime},
};

// Nothing for BoostLimit, which is kept as an end date.
const TimedProp* Find(LimitPropType kind)
{
    const auto found = std::ranges::find(TimedProps, kind, &TimedProp::m_Kind);
    return found == std::end(TimedProps) ? nullptr : found;
}

std::string EarnedCurrencyOf(LimitPropType kind)
{
    // The reports know the rocket's income under this spelling.
    return kind == LimitPropType::RocketLimit ? "RccketLimit" : EnumName(kind);
}
} // namespace

void PlayerDataModule::UseProp(LimitPropType kind, std::string_view type, std::string_view place, int number)
{
    std::string currency;
    if (const TimedProp* timed = Find(kind); timed && timed->m_Prop)
    {
        // The counter is set to 0, not lowered by number, which only reaches the report. It is
        // written before the announcement so that a listener reads the use as spent.
        PlayerPrefsUtil::SetInt(StageKey(timed->m_UsesKey), 0);
        AnnounceStock(*timed->m_Prop);
        currency = EnumName(kind);
    }
    Zorvane::AnalyticsManager::SpendVirtualCurrency(currency, number, type, place);
}

void PlayerDataModule::AddProp(LimitPropType kind, int addNum, std::string_view type, std::string_view place, bool)
{
    // Test mode lets zero and negative amounts through to the report, though AddLimit still
    // ignores them.
    if (addNum <= 0 && !GameDefine::IsTestMode())
        return;

    if (kind == LimitPropType::BoostLimit)
        RewardBoostFreeTime(TimeSpan::FromMinutes(addNum));
    else
        AddLimit(kind, addNum);
    Zorvane::AnalyticsManager::EarnVirtualCurrency(EarnedCurrencyOf(kind), addNum, type, place);
}

// This is the length granted, not the time left: 300 stays 300 while the clock runs. IsCanUseLimit
// and IsDoubleBuff build on it, so they see the end of a period only after it has been written
// back as 0.
int PlayerDataModule::Limit(LimitPropType kind) const
{
    const TimedProp* timed = Find(kind);
    return timed ? timed->Seconds() : 0;
}

int PlayerDataModule::LimitTime(LimitPropType kind) const
{
    const TimedProp* timed = Find(kind);
    return timed ? timed->Start() : 0;
}

int PlayerDataModule::LimitUseNum(LimitPropType kind) const
{
    const TimedProp* timed = Find(kind);
    // A stage whose counter was never written still has its free use, hence the default.
    return timed && timed->m_Prop ? PlayerPrefsUtil::GetInt(StageKey(timed->m_UsesKey), FreeUsesPerLevel) : 0;
}

void PlayerDataModule::AddLimit(LimitPropType kind, int addSec)
{
    // With 300 seconds granted at 1000, adding 600 at 1100 stores 800 from 1100: the 200 left plus
    // the new 600.
    if (const TimedProp* timed = Find(kind); timed && addSec > 0)
        timed->StartNow(SaturatingAdd(timed->SecondsLeft(), addSec));
}

int PlayerDataModule::GetLimitSecond(LimitPropType kind)
{
    const TimedProp* timed = Find(kind);
    if (!timed)
        return 0;
    const int left = timed->SecondsLeft();
    // Only the seconds are cleared. The old start may stay, since SecondsLeft looks at the seconds
    // first.
    if (left == 0)
        PlayerPrefsUtil::SetInt(timed->m_SecondsKey, 0);
    return left;
}

void PlayerDataModule::RecalculatePropLimitTime()
{
    for (const TimedProp& timed : TimedProps)
    {
        // A period of 300 from 1000 becomes 200 from 1100, which leaves SecondsLeft as it was but
        // lowers Limit. One that has run out is stored as 0.
        if (timed.Seconds() > 0)
            timed.StartNow(timed.SecondsLeft());
    }
}

void PlayerDataModule::ResetArcadeGameLimitProp()
{
    for (const TimedProp& timed : TimedProps)
    {
        // The double reward has a null uses key, so it must be passed over here.
        if (timed.m_Prop)
            PlayerPrefsUtil::SetInt(StageKey(timed.m_UsesKey), FreeUsesPerLevel);
    }
}
