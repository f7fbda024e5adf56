/*
 * Pins down dates, their text forms, the virtual clock and the main queue. Parsing depends on the
 * clock's zone, into which a text with an offset is converted. The clock tests switch to virtual
 * time first, so that it moves by Tick, Skip and SetNow alone.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Clock.h"
#include "engine/core/MainQueue.h"
#include "support/GlobalsTest.h"

#include <thread>

using Dates = GlobalsTest;
using VirtualClock = GlobalsTest;

TEST_F(Dates, FollowTheCalendar)
{
    const DateTime leapDay(2024, 2, 29, 13, 4, 5, 60);
    EXPECT_EQ(leapDay.Ticks(), 638448086450600000);
    // A tick is 100 ns, so the 60 ms are the 600000 at the end of the ticks; the Unix seconds drop
    // them.
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709211845);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.ToString("dddd d MMM yy, h:mm:ss.fff tt 'd'\\y年"), "Thursday 29 Feb 24, 1:04:05.060 PM dy年");
    // 2025 has no 29 February, so the day is cut back to the 28th.
    EXPECT_EQ(leapDay.AddYears(1).ToString(), "2025-02-28 13:04:05");
    EXPECT_EQ(leapDay.AddMonths(-2).Date(), DateTime(2023, 12, 29));
    // Rounds down, not towards zero.
    EXPECT_EQ(DateTime::UnixEpoch().AddMilliseconds(-1).ToUnixSeconds(), -1);
}

TEST_F(Dates, StopAtTheEndsOfTheCalendar)
{
    const DateTime today(2025, 3, 10);
    EXPECT_EQ(DateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00");
    for (const DateTime late : {today.AddDays(1e30), today.AddYears(INT32_MAX), DateTime::FromUnixSeconds(INT64_MAX)})
        EXPECT_EQ(late, DateTime::MaxValue());
    for (const DateTime early : {today.AddTicks(INT64_MIN), today.AddMonths(INT32_MIN), DateTime().AddMonths(-1)})
        EXPECT_EQ(early, DateTime::MinValue());
}

TEST_F(Dates, AreReadFromTheirTextForms)
{
    Clock::SetZone("Europe/Berlin");
    const DateTime expected(2025, 3, 10, 14, 30);
    // Berlin is an hour ahead of UTC on this day, so 13:30Z and 08:00-05:30, which is 13:30 UTC,
    // both mean 14:30. The nanosecond is less than a tick and is dropped.
    for (const char* text :
         {"2025-03-10T14:30:00", " 2025/3/10 14:30 ", "2025-03-10T13:30:00.000000001Z", "2025-03-10T08:00:00-05:30"})
        EXPECT_EQ(DateTime::Parse(text), expected) << text;
    EXPECT_EQ(DateTime::Parse("2025-03-10T14:30:00.25"), expected.AddSeconds(0.25));
    for (const char* text : {"", "2025-02-29", "0000-01-01", "2025-03-10T24:00", "2025-03-10T", "2025-03-10 14:30 x"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;

    EXPECT_EQ(expected.ToHttpDate(), "Mon, 10 Mar 2025 14:30:00 GMT");
    for (const char* text :
         {"Mon, 10 Mar 2025 14:30:00 GMT", "Monday, 10-Mar-25 14:30:00 GMT", "Mon Mar 10 14:30:00 2025"})
        EXPECT_EQ(DateTime::ParseHttpDate(text), expected) << text;
    for (const char* text : {"soon", "Mon, 10 Xyz 2025 14:30:00 GMT", "Mon, 10 Mar 2025 14:30:00 CET"})
        EXPECT_EQ(DateTime::ParseHttpDate(text), std::nullopt) << text;
}

TEST_F(VirtualClock, CrossesDaylightSavingAndZones)
{
    Clock::SetZone("Europe/Berlin");
    // One second before the clocks go forward: 03:00 follows, and the hour from 02:00 is skipped.
    Clock::UseVirtual({2025, 3, 30, 1, 59, 59});
    EXPECT_EQ(Clock::UtcNow(), DateTime(2025, 3, 30, 0, 59, 59));
    Clock::Tick(1);
    EXPECT_EQ(Clock::Now(), DateTime(2025, 3, 30, 3));

    const int64_t stamp = Clock::Now().ToBinary();
    Clock::SetZone("Asia/Tokyo");
    EXPECT_LT(stamp, 0);
    // The stamp keeps the instant: 03:00 in Berlin's summer time is 01:00 UTC, which is 10:00 in
    // Tokyo.
    EXPECT_EQ(DateTime::FromBinary(stamp), DateTime(2025, 3, 30, 10));
}

TEST_F(VirtualClock, KeepsFrameTimeRealTimeAndTheDateApart)
{
    Clock::UseVirtual({2025, 1, 10});
    Clock::Tick(0.5f);
    // Skip moves the date and real time but not frame time, hence 60.5 against 0.5 below.
    Clock::Skip(60);
    EXPECT_EQ(Clock::Now(), DateTime(2025, 1, 10, 0, 1, 0, 500));

    Clock::SetNow({2020, 1, 1});
    EXPECT_EQ(Clock::Now(), DateTime(2020, 1, 1));
    EXPECT_EQ(Clock::RealTime(), 60.5);
    EXPECT_EQ(Clock::Time(), 0.5);
}

TEST_F(VirtualClock, QueuedWorkRunsByDeadlineAndNeverInTheDrainThatPostedIt)
{
    Clock::UseVirtual({2025, 1, 10});
    std::string order;
    MainQueue::PostAfter(2, [&] { order += "z"; });
    MainQueue::PostAfter(1, [&] { order += "x"; });
    MainQueue::PostAfter(1, [&] { order += "y"; });
    // This job posts b while a drain is running, so b has to wait for the next one.
    MainQueue::PostAfter(0, [&] { MainQueue::Post([&] { order += "b"; }); });
    // Joined at once, so that a is queued before the first drain.
    std::thread([&] { MainQueue::Post([&] { order += "a"; }); }).join();

    MainQueue::Drain();
    EXPECT_EQ(order, "a");
    MainQueue::Drain();
    // All three are overdue now: x and y, due at 1, run in the order they were posted, then z, due
    // at 2.
    Clock::Skip(5);
    MainQueue::Drain();
    EXPECT_EQ(order, "abxyz");
}
