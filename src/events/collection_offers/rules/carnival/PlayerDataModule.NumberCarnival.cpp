/*
 * Stores the carnival's progress as separate values in PlayerPrefsUtil, which the getters read
 * anew on each call. Digits gather first in the arcade amount and move to the carnival amount when
 * they are banked. StartNewNumberCarnival clears both amounts, moves the start time and draws the
 * lucky digit, while the bag of undrawn digits carries over from window to window.
 */
#include "app/storage/PlayerDataModule.h"
#include "app/core/Utils.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"

namespace
{
constexpr int UnlockLevelIndex = 10;

// Every digit comes up once before any comes again. 5, which pairs only with itself, never does.
int DrawLuckyDigit()
{
    // The bag is stored, so a round of digits goes on across windows and restarts. It is refilled
    // only when nothing is left.
    std::vector<int> bag = PlayerPrefsUtil::GetIntList(GameDefine::NumberCarnivalList);
    if (bag.empty())
        bag = {1, 2, 3, 4, 6, 7, 8, 9};
    const int digit = Utils::RandomItem(bag, true);
    PlayerPrefsUtil::SetIntList(GameDefine::NumberCarnivalList, bag);
    return digit;
}
} // namespace

// Asking has an effect: the answer is stored as the turned-on flag, which AmountToBank reads
// later.
bool PlayerDataModule::IsNumberCarnivalUnLock()
{
    const bool isUnlocked = HasReachedNormalLevel(UnlockLevelIndex);
    SetIsNumberCarnivalTurnOn(isUnlocked);
    return isUnlocked;
}

bool PlayerDataModule::IsNewNumberCarnival() const
{
    const int start = NumberCarnivalStartTimeStamp();
    // A stamp of 0 means that no window has begun. A negative age, from a clock that was set back,
    // also calls for a new one. At exactly the total time the window is not yet replaced, though
    // RemainingSeconds is already 0. The 64-bit difference cannot overflow.
    const int64_t age = int64_t{Utils::Timestamp()} - start;
    return start == 0 || age < 0 || age > GameDefine::NumberCarnivalTotalTime;
}

void PlayerDataModule::StartNewNumberCarnival(int startTimeStamp)
{
    // The window is counted from midnight of its first day: opened at 15:00, it gets a stamp 15 *
    // 3600 = 54000 seconds earlier, and ends that much sooner.
    const int sinceMidnight = static_cast<int>(Clock::Now().TimeOfDay().TotalSeconds());
    SetNumberCarnivalStartTimeStamp(SaturatingSubtract(startTimeStamp, sinceMidnight));
    SetNumberCarnivalAmount(0);
    ResetNumberCarnivalArcadeAmount();
    SetIsNumberCarnivalTurnOn(true);
    SetNumberCarnivalNum(DrawLuckyDigit());
}

// Does not check the count; Bank has already refused amounts of 0 or less.
void PlayerDataModule::AddNumberCarnivalAmount(int count)
{
    PlayerPrefsUtil::AddInt(GameDefine::NumberCarnivalAmount, count);
}

// Counts of 0 or less are ignored, so the pending digits cannot shrink here.
void PlayerDataModule::AddNumberCarnivalArcadeAmount(int count)
{
    if (count > 0)
        PlayerPrefsUtil::AddInt(GameDefine::NumberCarnivalArcadeAmount, count);
}

bool PlayerDataModule::IsNumberCarnivalTurnOn() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::IsNumberCarnivalTurnOn);
}

void PlayerDataModule::SetIsNumberCarnivalTurnOn(bool isOn)
{
    PlayerPrefsUtil::SetBool(GameDefine::IsNumberCarnivalTurnOn, isOn);
}

int PlayerDataModule::NumberCarnivalNum() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::NumberCarnivalCurrentNum);
}

void PlayerDataModule::SetNumberCarnivalNum(int digit)
{
    PlayerPrefsUtil::SetInt(GameDefine::NumberCarnivalCurrentNum, digit);
}

int PlayerDataModule::NumberCarnivalAmount() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::NumberCarnivalAmount);
}

void PlayerDataModule::SetNumberCarnivalAmount(int amount)
{
    PlayerPrefsUtil::SetInt(GameDefine::NumberCarnivalAmount, amount);
}

int PlayerDataModule::NumberCarnivalArcadeAmount() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::NumberCarnivalArcadeAmount);
}

void PlayerDataModule::SetNumberCarnivalArcadeAmount(int amount)
{
    PlayerPrefsUtil::SetInt(GameDefine::NumberCarnivalArcadeAmount, amount);
}

int PlayerDataModule::NumberCarnivalStartTimeStamp() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::NumberCarnivalStartTimeStamp);
}

void PlayerDataModule::SetNumberCarnivalStartTimeStamp(int timeStamp)
{
    PlayerPrefsUtil::SetInt(GameDefine::NumberCarnivalStartTimeStamp, timeStamp);
}

bool PlayerDataModule::NumberCarnivalTurnOnDialogFlag() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::NumberCarnivalTurnOnDialogFlag);
}

// StartIfDue clears this with each new window, so that the introduction can come again.
void PlayerDataModule::SetNumberCarnivalTurnOnDialogFlag(bool wasShown)
{
    PlayerPrefsUtil::SetBool(GameDefine::NumberCarnivalTurnOnDialogFlag, wasShown);
}
