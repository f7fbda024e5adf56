/*
 * Checks the counts of opens and active days, the age of the install, delayed calls, the hash and
 * the feedback mail. SessionStart stamps the first open in the store, and the ages are measured
 * from that stamp to the clock, so the tests steer both: Reopen begins a new run at a given time,
 * SetNow moves the clock within a run, and some stamps are written straight into the store.
 */
#include "sdk/core/StatusManager.h"

#include "engine/core/Strings.h"
#include "sdk/SdkTest.h"
#include "services/LocalBrowser.h"

#include <climits>

namespace Zorvane
{
namespace
{
using Status = SdkTest;

TEST_F(Status, ActiveDaysAreCountedOnceAndAGapEndsTheRunForGood)
{
    // The second row opens again on the same day and adds nothing. On 3 November the gap shows:
    // the active days go on to 4, but the run of days becomes -1 and stays so, even though the 4th
    // follows the 3rd.
    const struct
    {
        DateTime start;
        int active;
        int consecutive;
    } runs[] = {
        {{2025, 1, 9, 23}, 1, 1}, {{2025, 1, 9, 23, 30}, 1, 1}, {{2025, 1, 10}, 2, 2},
        {{2025, 1, 11}, 3, 3},    {{2025, 11, 1}, 3, 3}, // the same unpadded sign as 11 January
        {{2025, 11, 3}, 4, -1},   {{2025, 11, 4}, 5, -1},
    };
    int opens = 0;
    for (const auto& [start, active, consecutive] : runs)
    {
        Reopen(start);
        StatusManager::SessionStart();
        // A second call in the same run must change nothing, so the open count below rises by one
        // per pass.
        StatusManager::SessionStart();
        EXPECT_EQ(StatusManager::IsFirstOpen(), opens == 0);
        EXPECT_EQ(Store::GetInt(StatusConst::AppOpenCount), ++opens);
        EXPECT_EQ(StatusManager::ActiveDays(), active) << start.ToString();
        EXPECT_EQ(StatusManager::ConsecutiveActiveDays(), consecutive) << start.ToString();
    }
}

TEST_F(Status, TheInstallAgesInCalendarDaysAndInElapsedHours)
{
    // Before any first open the age is INT_MAX, which keeps a new install out of each bounded
    // range.
    EXPECT_EQ(StatusManager::Days(), INT_MAX);
    EXPECT_EQ(StatusManager::Hours(), INT_MAX);
    EXPECT_FALSE(StatusManager::InHoursRange(0, 5) || StatusManager::InDay(5) || StatusManager::InDayRange(0, 5));

    Clock::SetNow({2025, 3, 10, 23, 30});
    StatusManager::SessionStart();
    EXPECT_EQ(StatusManager::Days(), 1);
    // Only 59 minutes and 59 seconds have passed, but midnight lies between: the second calendar
    // day has begun while the elapsed hours are still 0.
    Clock::SetNow(DateTime(2025, 3, 11, 0, 29, 59));
    EXPECT_EQ(StatusManager::Days(), 2);
    EXPECT_EQ(StatusManager::Hours(), 0);
    EXPECT_TRUE(StatusManager::InDayRange(1, 2));
    EXPECT_FALSE(StatusManager::InHoursRange(1, 2));
    Clock::SetNow({2025, 3, 11, 0, 30});
    EXPECT_TRUE(StatusManager::InHoursRange(1, 2));
    // The limit of InHours is exclusive, so an age of 1 is not within 1. The lower end of
    // InHoursRange is inclusive, as the line above shows.
    EXPECT_FALSE(StatusManager::InHours(1));
    EXPECT_TRUE(StatusManager::InHours(INT_MAX) && StatusManager::InDay(INT_MAX));
}

TEST_F(Status, StampsAndClocksAtTheEndsOfTimeGiveAgesWithoutOverflow)
{
    // In seconds these ages overflow an int.
    const int age = (Clock::Today() - DateTime::MinValue()).Days();
    // One zone lies behind UTC and one ahead, so the smallest date meets offsets of both signs.
    // The day count starts at 1, hence age + 1, and the hours fall between 24 * age and 24 * (age
    // + 1).
    for (const char* zone : {"UTC", "America/New_York", "Asia/Tokyo"})
    {
        Clock::SetZone(zone);
        Store::SetString(StatusConst::AppFirstOpen, "-9223372036854775808"); // the smallest date
        EXPECT_EQ(StatusManager::Days(), age + 1) << zone;
        EXPECT_TRUE(StatusManager::InDay(age + 1) && !StatusManager::InDay(age)) << zone;
        EXPECT_TRUE(StatusManager::InHours(24 * (age + 1)) && !StatusManager::InHours(24 * age)) << zone;
        EXPECT_TRUE(StatusManager::InHoursRange(24 * age, 24 * (age + 1))) << zone;
        EXPECT_TRUE(StatusManager::InDayRange(age, age + 1) && StatusManager::InDay(INT_MAX)) << zone;
    }
    Store::SetString(StatusConst::AppFirstOpen, "4611686018427387903"); // past the largest
    // A stamp beyond the range is taken as the largest date. The install then lies in the future
    // and its age is negative.
    EXPECT_EQ(StatusManager::Days(), (Clock::Today() - DateTime::MaxValue().Date()).Days() + 1);
    EXPECT_LT(StatusManager::Hours(), 0);

    // A clock at the smallest date still counts the day.
    Store::DeleteAll();
    Reopen(DateTime::MinValue());
    StatusManager::SessionStart();
    EXPECT_EQ(StatusManager::ActiveDays(), 1);
    EXPECT_EQ(StatusManager::Days(), 1);
    EXPECT_EQ(StatusManager::Hours(), 0);
}

TEST_F(Status, DelayedCallsOutlastTheSceneButNotTheirOwnerOrACancel)
{
    StatusManager::SessionStart();
    std::string calls;
    // Even a delay of 0 waits for a frame. After 0.3 seconds only a has run. b is due at 0.5 and
    // survives the scene change, c is given CancelInvoke and never runs, and d is dropped because
    // its owner is renewed before it is due.
    StatusManager::Invoke([&] { calls += 'a'; }, 0);
    StatusManager::Invoke([&] { calls += 'b'; }, 0.5f);
    StatusManager::Invoke([&] { calls += 'c'; }, 0.5f, StatusManager::CancelInvoke);
    StatusManager::Invoke(
        &m_Game, [&] { calls += 'd'; }, 0.5f);
    EXPECT_EQ(calls, "");
    RunFrames();
    World::Instance().LoadScene("Empty");
    RunSeconds(0.3f);
    EXPECT_EQ(calls, "a");
    m_Game.Renew();
    RunSeconds(1);
    EXPECT_EQ(calls, "ab");
}

TEST_F(Status, Md5IsOfAsciiAndInUpperCase)
{
    EXPECT_EQ(StatusManager::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The accented letter takes two bytes in UTF-8 but is hashed as a single question mark.
    EXPECT_EQ(StatusManager::Md5("né"), StatusManager::Md5("n?"));
}

TEST_F(Status, NothingInTheFeedbackMailCanAddAField)
{
    Settings::Set("product_name", "Moon&cc=spy@example.org");
    Settings::Set("version", "1&bcc=spy@example.org");
    StatusManager::Feedback();

    // The address is split before it is decoded. An ampersand from the product name or version
    // must still be percent-encoded here, or it would make a third field.
    const Names fields = Strings::Split(dynamic_cast<LocalBrowser&>(Provided<Browser>()).Recorded().at(0), '&');
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(Strings::PercentDecode(fields[0]),
              "mailto:feedback@example.org?subject=[USERFEED] Moon&cc=spy@example.org");
    EXPECT_TRUE(Strings::PercentDecode(fields[1]).starts_with("body=\n\n----------------------\nVersion: 1&bcc="));
}
} // namespace
} // namespace Zorvane
