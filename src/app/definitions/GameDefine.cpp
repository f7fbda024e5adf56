/*
 * Keeps two kinds of switch: the test switches sit in one shared object in memory and start from
 * their defaults, while the three first-activity flags go through PlayerPrefsUtil on each read and
 * write.
 */
#include "app/definitions/GameDefine.h"

#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Global.h"

namespace
{
// The spelling is part of the stored key. With another one the saved flag would not be found and
// would read as true again.
constexpr auto OneDayKey = "IsFristActiveOneDay";
constexpr auto ThreeDayKey = "IsFirstActiveThreeDay";
constexpr auto SevenDayKey = "IsFirstActiveSevenDay";

struct TestSwitches
{
    bool m_IsTestMode = true;
    BoostPropType m_DefaultBoostPropType = BoostPropType::None;
};
} // namespace

namespace GameDefine
{
bool IsTestMode()
{
    return Global<TestSwitches>().m_IsTestMode;
}

void SetIsTestMode(bool isTestMode)
{
    Global<TestSwitches>().m_IsTestMode = isTestMode;
}

BoostPropType DefaultBoostPropType()
{
    return Global<TestSwitches>().m_DefaultBoostPropType;
}

void SetDefaultBoostPropType(BoostPropType type)
{
    Global<TestSwitches>().m_DefaultBoostPropType = type;
}

bool IsFristActiveOneDay()
{
    // A key that was never written reads as true, so a new player needs no set-up.
    return PlayerPrefsUtil::GetBool(OneDayKey, true);
}

void SetIsFristActiveOneDay(bool isFirst)
{
    PlayerPrefsUtil::SetBool(OneDayKey, isFirst);
}

bool IsFirstActiveThreeDay()
{
    return PlayerPrefsUtil::GetBool(ThreeDayKey, true);
}

void SetIsFirstActiveThreeDay(bool isFirst)
{
    PlayerPrefsUtil::SetBool(ThreeDayKey, isFirst);
}

bool IsFirstActiveSevenDay()
{
    return PlayerPrefsUtil::GetBool(SevenDayKey, true);
}

void SetIsFirstActiveSevenDay(bool isFirst)
{
    PlayerPrefsUtil::SetBool(SevenDayKey, isFirst);
}
} // namespace GameDefine
