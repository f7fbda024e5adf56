#include "app/core/Utils.h"

#include "app/core/GZipUtils.h"
#include "app/core/TimeUtil.h"
#include "app/core/UserStatusManager.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "support/SceneTest.h"

using UtilsTest = SceneTest;

TEST_F(UtilsTest, TheTimestampDropsItsFraction)
{
    Clock::SetNow(DateTime(2023, 1, 1, 0, 0, 30, 900));
    EXPECT_EQ(Utils::Timestamp(), 30);
    Clock::SetNow(DateTime(2022, 12, 31, 23, 59, 59, 500));
    EXPECT_EQ(Utils::Timestamp(), 0);
}

TEST_F(UtilsTest, ColoursAreReadByNameOrDigits)
{
    EXPECT_EQ(Utils::StringToColor("Red"), Color::FromRgb(0xFF0000));
    EXPECT_EQ(Utils::StringToColor("#10203040"), Color::FromBytes(16, 32, 48, 64));
    EXPECT_EQ(Utils::StringToColor("#12zz56"), Colors::Clear);
}

TEST_F(UtilsTest, ABagEmptiesAndThenGivesZero)
{
    std::vector bag = {1, 2, 4};
    int drawn = 0;
    for (int i = 0; i < 4; ++i)
        drawn += Utils::RandomItem(bag, true);
    EXPECT_EQ(drawn, 7);
}

TEST_F(UtilsTest, TheUserStatusFollowsPurchasesCountryAndAge)
{
    constexpr int Never = -1;
    const struct
    {
        const char* locale;
        int daysInstalled;
        int daysSincePurchase;
        UserStatus status;
    } cases[] = {
        {"en-GB", 13, Never, UserStatus::None}, {"en-GB", 14, Never, UserStatus::Free},
        {"hi-IN", 0, Never, UserStatus::Free},  {"hi-IN", 30, 21, UserStatus::InAppPurchases},
        {"en-GB", 30, 22, UserStatus::Free},
    };
    Clock::SetNow(DateTime(2025, 7, 1, 12));
    for (const auto& [locale, daysInstalled, daysSincePurchase, status] : cases)
    {
        Device::SetLocale(locale);
        const int64_t stamp = Clock::UtcNow().AddDays(-daysInstalled).Ticks() | std::numeric_limits<int64_t>::min();
        PlayerPrefsUtil::SetString("AppFirstOpen", std::to_string(stamp));
        PlayerPrefsUtil::SetBool("PurchaseUser", daysSincePurchase != Never);
        PlayerPrefsUtil::SetDateTime("LastPurchaseTime", Clock::Now().AddDays(-daysSincePurchase));
        EXPECT_EQ(UserStatusManager::Instance().GetUserStatus(), status) << daysInstalled << ' ' << daysSincePurchase;
    }
}

TEST(TimeUtil, WritesTimesAndDates)
{
    const std::pair<std::string, const char*> cases[] = {
        {TimeUtil::SecondsToString(3725), "01:02:05"},
        {TimeUtil::SecondsToString(125), "02:05"},
        {TimeUtil::SecondsToString(0), "00:01"},
        {TimeUtil::FormatDate(20240315), "2024-03-15"},
        {TimeUtil::FormatDate(20240315, true), "2024年03月15日"},
        {TimeUtil::FormatDate(-2024031), "-2024031"},
        {TimeUtil::GetDate("1900/01/01 10:00:00", "never"), "never"},
        {TimeUtil::GetStandardDateTime("soon", "yyyy"), "N/A"},
        {Strings::Join(TimeUtil::GetWeekDate(DateTime(2025, 3, 12), "dd"), " "), "10 11 12"},
        {Strings::Join(TimeUtil::GetWeekDate(DateTime(2025, 3, 2), "dd"), " "), "24 25 26 27 28 01 02"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    EXPECT_TRUE(TimeUtil::IsTime("9:05:59"));
    EXPECT_FALSE(TimeUtil::IsTime("24:00"));
}

TEST(TimeUtil, CountsInTheCalendar)
{
    const DateTime monday(2025, 3, 10, 23);
    const std::pair<int, int> cases[] = {
        {TimeUtil::YearOfTotalDay(2024), 366},
        {TimeUtil::YearOfTotalDay(9999), -1},
        {TimeUtil::MonthOfTotalDay(2024, 13), -1},
        {TimeUtil::QuarterOfCurrent(11), 4},
        {TimeUtil::WeekOfTotalWeeks(monday, monday.AddDays(9), DayOfWeek::Wednesday), 2},
        {TimeUtil::WeekOfTotalWeeks(monday, monday.AddDays(9), DayOfWeek::Sunday), 1},
        {TimeUtil::DateDiff(monday, monday.AddHours(2)), 1},
        {TimeUtil::DateDiff("2025-03-10 23:00:00", "2025-03-11 01:00:00").value(), 0},
        {TimeUtil::AllDatesInAMonth(monday, -2).size(), 59},
    };
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(count, expected);

    DateTime begin;
    DateTime end;
    TimeUtil::QuarterOfDate(2024, 2, begin, end);
    EXPECT_EQ(begin, DateTime(2024, 4, 1));
    EXPECT_EQ(end, DateTime(2024, 6, 30, 23, 59, 59, 999));
}

TEST(GZipUtils, TablesSurvivePackingAndDamageIsNoticed)
{
    const std::string packed =
        GZipUtils::GZipCompressString(R"(<Set><Cat id="1"><name>Mö</name></Cat><Cat id="2"/></Set>)");
    const GZipUtils::DataRow first = {{"id", "1"}, {"name", "Mö"}};
    const GZipUtils::DataRow second = {{"id", "2"}};
    EXPECT_EQ(GZipUtils::GetDatasetByString(packed), (GZipUtils::DataSet{{"Cat", {first, second}}}));
    EXPECT_FALSE(GZipUtils::GZipDecompressString(packed.substr(0, 20)));
    EXPECT_EQ(GZipUtils::GZipDecompressString(GZipUtils::GZipCompressString("")), "");
}
