#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zorvane
{
// The SDK's version, and the storage keys of its counters.
namespace StatusConst
{
inline constexpr auto SDKVersion = "2.0.0";

inline constexpr auto AppFirstOpen = "AppFirstOpen";
inline constexpr auto AppFirstInstallVersion = "AppFirstInstallVersion";
inline constexpr auto AppOpenCount = "AppOpenCount";
inline constexpr auto ActiveDaySign = "ZorvaneActiveDaySign";
inline constexpr auto ActiveDays = "ZorvaneActiveDays";
inline constexpr auto ConsecutiveActiveDays = "ZorvaneConsecutiveActiveDays";
inline constexpr auto Interstitials = "ZorvaneInterstitials";
inline constexpr auto RewardedVideos = "ZorvaneRewardedVideos";
inline constexpr auto Levels = "ZorvaneLevels";
} // namespace StatusConst

// The SDK's counters, the age of the install, its timer, and what it knows of the device. All of it may be used
// before the SDK has started.
class StatusManager
{
public:
    // Counts this start, once per run.
    static void SessionStart();
    static bool IsFirstOpen();

    static int ActiveDays();
    // -1 for good once a day was missed.
    static int ConsecutiveActiveDays();
    static int Interstitials();
    static int RewardedAds();
    static int Levels();
    // Adds one to a stored counter, and gives the new count.
    static int Increment(std::string_view key);

    // Calendar days since the install, 1 on its own day, and whole hours. Before the first start both are the largest
    // int, and the tests below are false.
    static int Days();
    static int Hours();
    static bool InDay(int day);
    static bool InHours(int hours);
    // A range includes its beginning but not its end. Here the day of the install is 0.
    static bool InHoursRange(int beginHours, int endHours);
    static bool InDayRange(int beginDay, int endDay);

    // Runs `methodName` once, after `seconds` of game time and never inside the call, whatever scenes come and go.
    static void Invoke(Action methodName, float seconds, std::function<void(JobHandle)> onStarted = {});
    // The same, unless `owner` has died by then.
    static void Invoke(const Owner* owner, Action methodName, float seconds);
    static void CancelInvoke(const JobHandle& handle);
    // Queues `action` for the start of a frame; before SessionStart() it runs at once.
    static void ContinueWithOnMainThread(Action action);

    static int64_t CurrentTimeMillis();
    // In upper case. A character outside ASCII counts as "?".
    static std::string Md5(std::string_view input);
    // The country of the device's locale, such as "BR".
    static std::string GetCountry();
    // Only another platform has this device id, so it is empty.
    static std::string GetIDFV() { return {}; }
    static bool IsEditor() { return false; }

    // Opens a mail to the makers, with the facts of the device filled in.
    static void Feedback();

private:
    static Routine DelayedMethod(Action methodName, float seconds);
};
} // namespace Zorvane
