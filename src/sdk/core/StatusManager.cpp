/*
 * Keeps the SDK's stored counters and derives the install's age from the time saved at the first
 * start. SessionStart comes first in a run: it counts the start, saves that time if there is none,
 * and updates the active days. It also switches ContinueWithOnMainThread from running actions at
 * once to queueing them, which the delayed calls of Invoke pass through as well. Feedback and Md5
 * stand apart from this state.
 */
#include "sdk/core/StatusManager.h"

#include "engine/core/Bytes.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Global.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "sdk/core/EventManager.h"
#include "sdk/core/ZorvLogger.h"
#include "services/Browser.h"

namespace Zorvane
{
// Hosts the SDK's delayed calls, on a node of its own that outlasts every scene.
class DelayedCallHost : public Component
{
};

namespace
{
// The largest int, so an unknown age passes any "at least so old" test.
constexpr int UnknownAge = std::numeric_limits<int>::max();
// Negative, to differ from a run that has not begun, which is 0.
constexpr int BrokenRun = -1;

struct Status
{
    bool isInitialized = false;
    // Set in SessionStart and not cleared there, so it holds for the whole run.
    bool isFirstOpen = false;
    Ref<DelayedCallHost> delayedCallHost;
};

// Creates the host on first use, so delayed calls need no setup.
DelayedCallHost& Host()
{
    Ref<DelayedCallHost>& host = Global<Status>().delayedCallHost;
    if (!host)
        host = World::Instance().Root().AddChild("DelayedCallHost").AddComponent<DelayedCallHost>();
    return *host;
}

// Not padded, so 11 January and 1 November share a sign. Stored signs rely on the form.
std::string DaySign(DateTime date)
{
    return Format("{0}{1}{2}", date.Year(), date.Month(), date.Day());
}

// Runs its body once per day sign. The new sign and the total are stored first, then the run is
// judged by the old sign, and listeners are told last, when the counters are already up to date.
void UpdateActiveDays()
{
    const DateTime today = Clock::Today();
    const std::string lastSign = Store::GetString(StatusConst::ActiveDaySign);
    if (lastSign == DaySign(today))
        return;
    Store::SetString(StatusConst::ActiveDaySign, DaySign(today));
    StatusManager::Increment(StatusConst::ActiveDays);

    const int run = StatusManager::ConsecutiveActiveDays();
    // No earlier sign means the first active day. Otherwise the run goes on only if the last sign
    // is yesterday's: on 5 March 2024 that is "202434". The test for `run >= 0` keeps a broken run
    // from starting again.
    const bool continuesRun = lastSign.empty() || (run >= 0 && lastSign == DaySign(today.AddDays(-1)));
    if (continuesRun)
        StatusManager::Increment(StatusConst::ConsecutiveActiveDays);
    else if (run >= 1)
        Store::SetInt(StatusConst::ConsecutiveActiveDays, BrokenRun);
    EventManager::OnNewActiveDay(continuesRun);

    ZorvLogger::Log(Format("累计登录天数：{0}", StatusManager::ActiveDays()));
    ZorvLogger::Log(Format("连续登录天数：{0}", StatusManager::ConsecutiveActiveDays()));
}

// Empty or unreadable text gives nothing, and the age functions below pass that on as unknown. The
// stamp must be read with the counterpart of the ToBinary() that SessionStart writes.
std::optional<DateTime> FirstOpen()
{
    const std::optional<int64_t> stamp = Strings::ParseLong(Store::GetString(StatusConst::AppFirstOpen));
    return stamp ? std::optional(DateTime::FromBinary(*stamp)) : std::nullopt;
}

// Elapsed time, used for hours and for InDay.
std::optional<TimeSpan> InstallAge()
{
    const std::optional<DateTime> firstOpen = FirstOpen();
    return firstOpen ? std::optional(Clock::Now() - *firstOpen) : std::nullopt;
}

// Counts midnights passed, not hours. After an install at 23:00, this is 1 at 01:00 the next
// night, though InstallAge() is only two hours.
std::optional<int> InstallDayIndex()
{
    const std::optional<DateTime> firstOpen = FirstOpen();
    return firstOpen ? std::optional((Clock::Today() - firstOpen->Date()).Days()) : std::nullopt;
}

// The line breaks at the start leave room above the facts for the player's own words.
std::string FeedbackBody()
{
    const Vec2Int screen = World::Instance().ScreenSize();
    return Format("\n\n----------------------\n"
                  "Version: {0}\nCountry: {1}\nLanguage: {2}\nDevice: {3}\nOS: {4}\nScreen: {5} x {6}\n",
                  Settings::Text("version"), Device::Country(), Device::LanguageName(), Device::Name(),
                  Device::OperatingSystem(), screen.x, screen.y);
}
} // namespace

void StatusManager::SessionStart()
{
    Status& status = Global<Status>();
    // Marks the start before doing the work, so a repeated call counts nothing and actions passed
    // on by listeners below are already queued.
    if (std::exchange(status.isInitialized, true))
        return;
    Increment(StatusConst::AppOpenCount);
    if (Store::GetString(StatusConst::AppFirstOpen).empty())
    {
        status.isFirstOpen = true;
        // Saved before UpdateActiveDays(), so listeners to the new day can already ask for the
        // install's age.
        Store::SetString(StatusConst::AppFirstOpen, Strings::ToString(Clock::Now().ToBinary()));
        Store::SetString(StatusConst::AppFirstInstallVersion, Settings::Text("version"));
    }
    UpdateActiveDays();
}

bool StatusManager::IsFirstOpen()
{
    return Global<Status>().isFirstOpen;
}

int StatusManager::ActiveDays()
{
    return Store::GetInt(StatusConst::ActiveDays);
}

int StatusManager::ConsecutiveActiveDays()
{
    return Store::GetInt(StatusConst::ConsecutiveActiveDays);
}

int StatusManager::Interstitials()
{
    return Store::GetInt(StatusConst::Interstitials);
}

int StatusManager::RewardedAds()
{
    return Store::GetInt(StatusConst::RewardedVideos);
}

int StatusManager::Levels()
{
    return Store::GetInt(StatusConst::Levels);
}

// Stops at the largest int instead of wrapping to a negative count.
int StatusManager::Increment(std::string_view key)
{
    const int count = SaturatingAdd(Store::GetInt(key), 1);
    Store::SetInt(key, count);
    return count;
}

int StatusManager::Days()
{
    const std::optional<int> index = InstallDayIndex();
    // The index starts at 0 and this count at 1, so the day after the install gives 2.
    return index ? *index + 1 : UnknownAge;
}

int StatusManager::Hours()
{
    const std::optional<TimeSpan> age = InstallAge();
    // Rounds down, also below zero: 1.9 hours give 1, and a clock half an hour behind the install
    // gives -1.
    return age ? static_cast<int>(std::floor(static_cast<float>(age->TotalHours()))) : UnknownAge;
}

// Days here are periods of 24 hours from the moment of the install, unlike the calendar days of
// InDayRange. InDay(1) covers the first 24 hours.
bool StatusManager::InDay(int day)
{
    const std::optional<TimeSpan> age = InstallAge();
    return age && *age < TimeSpan::FromDays(day);
}

bool StatusManager::InHours(int hours)
{
    const std::optional<TimeSpan> age = InstallAge();
    return age && *age < TimeSpan::FromHours(hours);
}

bool StatusManager::InHoursRange(int beginHours, int endHours)
{
    // With an unknown age both tests are false, and the first one makes the whole range false. For
    // 2 to 5, an age of exactly 2 hours is inside and 5 hours is outside.
    return InHours(endHours) && !InHours(beginHours);
}

// Uses the index from 0, not Days(): the range 0 to 1 is the day of the install alone.
bool StatusManager::InDayRange(int beginDay, int endDay)
{
    const std::optional<int> index = InstallDayIndex();
    return index && beginDay <= *index && *index < endDay;
}

// Starting the routine is itself passed to the main thread, so the handle may not exist yet when
// this returns. That is why it arrives through `onStarted`, and whoever wants to use CancelInvoke
// must keep it from there.
void StatusManager::Invoke(Action methodName, float seconds, std::function<void(JobHandle)> onStarted)
{
    ContinueWithOnMainThread([methodName = std::move(methodName), seconds, onStarted = std::move(onStarted)] {
        const JobHandle handle = Host().StartRoutine(DelayedMethod(methodName, seconds));
        if (onStarted)
            onStarted(handle);
    });
}

void StatusManager::Invoke(const Owner* owner, Action methodName, float seconds)
{
    // The wrapped callback carries the owner, so the timer still runs its course after the owner's
    // death.
    Invoke(Callback<void()>(owner, std::move(methodName)), seconds);
}

// Takes the action by value, since a coroutine keeps its parameters across the wait, while a
// reference could outlive its target.
Routine StatusManager::DelayedMethod(Action methodName, float seconds)
{
    co_await Wait(seconds);
    if (methodName)
        methodName();
}

void StatusManager::CancelInvoke(const JobHandle& handle)
{
    handle.Stop();
}

// Before SessionStart() the action runs on the calling thread and inside this call, so callers
// must be ready for both orders.
void StatusManager::ContinueWithOnMainThread(Action action)
{
    if (Global<Status>().isInitialized)
        MainQueue::Post(std::move(action));
    else if (action)
        action();
}

int64_t StatusManager::CurrentTimeMillis()
{
    return Clock::UtcNow().ToUnixMilliseconds();
}

std::string StatusManager::Md5(std::string_view input)
{
    constexpr char32_t LastAscii = 0x7F;
    std::string ascii;
    // Works on decoded characters, not bytes, so "é" becomes one "?" although it takes two bytes.
    // Texts that differ only in such characters therefore share a hash.
    for (const char32_t character : Strings::DecodeUtf8(input))
        ascii += character <= LastAscii ? static_cast<char>(character) : '?';
    return Strings::ToUpper(Bytes::Md5Hex(ascii));
}

std::string StatusManager::GetCountry()
{
    return Device::Country();
}

// The subject and body are encoded, while the address goes in as the settings give it.
void StatusManager::Feedback()
{
    // Encoded one by one, so that nothing in a device's name can start another field.
    const std::string subject = Strings::PercentEncode("[USERFEED] " + Settings::Text("product_name"));
    const std::string body = Strings::PercentEncode(FeedbackBody());
    Provided<Browser>().Open(
        Format("mailto:{0}?subject={1}&body={2}", Settings::Text("feedback_address"), subject, body));
}
} // namespace Zorvane
