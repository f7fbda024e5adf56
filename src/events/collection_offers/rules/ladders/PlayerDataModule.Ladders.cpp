/*
 * Gives the player's data module its view of the two offer ladders. Flags and start dates are read
 * and written directly in the preferences, under the same keys that OfferLadder uses, so a change
 * made here takes effect there. Levels and remaining time go through OfferLadder, which keeps the
 * rules for limits and restarts in one place.
 */
#include "app/storage/PlayerDataModule.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "events/common/EventTime.h"

namespace
{
constexpr int UnlockLevelIndex = 14;
} // namespace

bool PlayerDataModule::IsUnlockTreasure() const
{
    return HasReachedNormalLevel(UnlockLevelIndex);
}

DateTime PlayerDataModule::GetMondayDateTime(DateTime dateTime)
{
    // The time of day is added back, so Wednesday 15:30 gives Monday 15:30. OfferLadder takes its
    // week's start without this addition.
    return EventTime::DayOfSameWeek(dateTime, DayOfWeek::Monday) + dateTime.TimeOfDay();
}

bool PlayerDataModule::EndlessTreasureUIShow() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::EndlessTreasureUIShow);
}

void PlayerDataModule::SetEndlessTreasureUIShow(bool isShown)
{
    PlayerPrefsUtil::SetBool(GameDefine::EndlessTreasureUIShow, isShown);
}

bool PlayerDataModule::EndlessTreasureTurnOn() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::EndlessTreasureTurnOn);
}

void PlayerDataModule::SetEndlessTreasureTurnOn(bool isOn)
{
    // Turning it off makes the next GetRemain() in one of its weeks go back to level 1.
    PlayerPrefsUtil::SetBool(GameDefine::EndlessTreasureTurnOn, isOn);
}

DateTime PlayerDataModule::EndlessTreasureDateTime() const
{
    return PlayerPrefsUtil::GetDateTime(GameDefine::EndlessTreasureDateTime);
}

void PlayerDataModule::SetEndlessTreasureDateTime(DateTime monday)
{
    // The ladder's age is counted from this date, so one that is too far back causes a restart.
    PlayerPrefsUtil::SetDateTime(GameDefine::EndlessTreasureDateTime, monday);
}

int PlayerDataModule::CurrentEndlessTreasureLevel() const
{
    return OfferLadder::EndlessTreasure().Level();
}

void PlayerDataModule::SetCurrentEndlessTreasureLevel(int level)
{
    // Stored as given; a value below 1 is read back as 1.
    OfferLadder::EndlessTreasure().SetLevel(level);
}

void PlayerDataModule::AddEndlessTreasureLevel(int level)
{
    // The argument is a number of steps to add, not the level to reach.
    OfferLadder::EndlessTreasure().AddLevel(level);
}

int PlayerDataModule::GetRemainEndlessTreasure(DateTime dateTime)
{
    // Not a plain getter: it can reset the level and start date when a new week has begun.
    return OfferLadder::EndlessTreasure().GetRemain(dateTime);
}

bool PlayerDataModule::MidNightPartyTurnOn() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::MidNightPartyTurnOn);
}

void PlayerDataModule::SetMidNightPartyTurnOn(bool isOn)
{
    PlayerPrefsUtil::SetBool(GameDefine::MidNightPartyTurnOn, isOn);
}

DateTime PlayerDataModule::MidNightDateTime() const
{
    return PlayerPrefsUtil::GetDateTime(GameDefine::MidNightPartyDateTime);
}

void PlayerDataModule::SetMidNightDateTime(DateTime monday)
{
    PlayerPrefsUtil::SetDateTime(GameDefine::MidNightPartyDateTime, monday);
}

int PlayerDataModule::CurrentMidNightPartyLevel() const
{
    return OfferLadder::MidNightParty().Level();
}

void PlayerDataModule::SetCurrentMidNightPartyLevel(int level)
{
    OfferLadder::MidNightParty().SetLevel(level);
}

void PlayerDataModule::AddMidNightPartyLevel(int level)
{
    // With nothing saved yet, adding 1 gives level 2, since the count starts from 1.
    OfferLadder::MidNightParty().AddLevel(level);
}

int PlayerDataModule::GetRemainMidNightParty(DateTime dateTime)
{
    // Gives -1 in the endless treasure's weeks, and like its twin may restart the ladder.
    return OfferLadder::MidNightParty().GetRemain(dateTime);
}
