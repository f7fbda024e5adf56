/*
 * Checks the weekend tournament: when a season opens, how simulated rivals gain score, how ranks
 * and prizes follow, and how a stored season is taken up again. TenRushInit has to follow a Boot,
 * since it loads the stored season or makes a new one for the board, the dialogs and the claims to
 * work on. A season is entered, collects reported scores and is claimed once after its end, which
 * removes it. StoreSeason saves a season with known rivals, so that exact ranks and level counts
 * can be expected.
 */
#include "events/streak_pass_rush/rules/TournamentController.h"

#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "support/LiveEventTest.h"

#include <set>

namespace
{
// 2025-03-14 is a Friday.
struct TournamentTest : LiveEventTest
{
    TournamentTest()
    {
        Boot("2025-03-10 09:00");
        SetProgress(60);
    }

    static TournamentController& Rush() { return TournamentController::Instance(); }

    void OpenHome(std::string_view localTime)
    {
        Boot(localTime);
        Rush().TenRushInit();
    }

    // A season from that Friday, which the player has entered. Every rival has the given score, and from 10:00 to
    // 11:00 on each day passes `triesPerDay` levels of a quarter of an hour.
    static void StoreSeason(const std::vector<int>& scores, int triesPerDay = 0)
    {
        TenRushData season = TenRushData::OfWeek(At("2025-03-14"));
        season.haveShownStart = true;
        for (const int score : scores)
        {
            TenRushFakeGamer& rival = season.playerList.emplace_back();
            rival.name = Format("R{0}", season.playerList.size());
            rival.currentScore = score;
            rival.everyDayTryNum = triesPerDay;
            rival.everyLevelDuration = 900;
            // A rate of 1 makes every try succeed, so the number of levels passed depends on the
            // time alone.
            rival.everyLevelSuccessRate = 1;
            rival.addScoreTimePoint = TimeSpan::FromHours(10).Ticks();
            // Nothing has been credited yet, so a first visit on Saturday also brings Friday's
            // levels.
            rival.lastAddScoreTimePoint = season.startTime;
        }
        // The season is a local variable; this call is what leaves it in the save for OpenHome.
        season.UpdateSelf();
    }

    template <class Member>
    static std::string List(const std::vector<LeadBoardData>& rows, Member member)
    {
        std::vector<std::string> items;
        items.reserve(rows.size());
        for (const LeadBoardData& row : rows)
            items.push_back(Strings::ToString(row.*member));
        return Strings::Join(items, " ");
    }
};

TEST(TenRushData, ASeasonIsTheWeekendOfItsWeek)
{
    // A season runs from Friday to midnight before Monday, but its number changes on Tuesdays:
    // Monday 28 November 2022 already points to the next weekend and still has number 1. 1 January
    // 2023 is 40 days after 22 November, and 40 / 7 + 1 gives 6 in whole numbers.
    const struct
    {
        DateTime now;
        DateTime start;
        int number;
    } cases[] = {
        {{2022, 11, 22}, {2022, 11, 25}, 1},    {{2022, 11, 27, 23}, {2022, 11, 25}, 1},
        {{2022, 11, 28, 23}, {2022, 12, 2}, 1}, {{2022, 11, 29}, {2022, 12, 2}, 2},
        {{2023, 1, 1, 12}, {2022, 12, 30}, 6},
    };
    for (const auto& [now, start, number] : cases)
    {
        const TenRushData season = TenRushData::OfWeek(now);
        EXPECT_EQ(season.Start(), start) << now.ToString();
        EXPECT_EQ(season.End(), start.AddDays(3));
        EXPECT_EQ(season.seasonNum, number) << now.ToString();
    }
}

TEST_F(TournamentTest, OpensOnFridayForAPlayerFarEnoughOnWithTrustedTime)
{
    SetProgress(59);
    OpenHome("2025-03-14 12:00");
    EXPECT_FALSE(Rush().IsInitialized());

    SetProgress(60);
    BootOffline("2025-03-14 12:00");
    Rush().TenRushInit();
    EXPECT_FALSE(Rush().IsInitialized());

    OpenHome("2025-03-13 23:59");
    EXPECT_FALSE(Rush().IsInitialized());
    SkipTo("2025-03-14 00:01");
    Rush().TenRushInit();
    EXPECT_TRUE(Rush().CanShowStartDialog());
    // From 00:01 on Friday to the end are 2 days, 23 hours and 59 minutes, and the minutes are
    // dropped. The 100 rows are 99 rivals and the player, who comes last without stars.
    EXPECT_EQ(Rush().SeasonEndTimeString(), "2d 23h");
    EXPECT_EQ(Rush().TenRushLeadBoard().size(), 100u);
    EXPECT_EQ(Rush().TenRushSelf().rank, 100);

    Clock::SetNow(At("2025-03-01 12:00"));
    EXPECT_TRUE(Rush().InSeasonProgress());
}

TEST_F(TournamentTest, AWinnersWeekendAcrossRestartsPaysOnceAndHardensTheNext)
{
    for (const auto& [friday, sunday, monday] : {std::array{"2025-03-28 18:00", "2025-03-30 23:30", "2025-03-31 00:01"},
                                                 {"2027-12-31 23:00", "2028-01-02 23:30", "2028-02-04 12:00"}})
    {
        // Must be read before OpenHome makes the next season. After a first place the rivals play
        // 10 to 12 levels a day, otherwise 6 to 8, so the second round depends on the win in the
        // first.
        const int leastTries = Rush().GetSeasonRank() == 1 ? 10 : 6;
        OpenHome(friday);
        EXPECT_GE(Rush().GetTenRushData().playerList[0].everyDayTryNum, leastTries);
        EXPECT_LE(Rush().GetTenRushData().playerList[0].everyDayTryNum, leastTries + 2);
        Rush().MarkSeasonStart();
        Rush().SetIsInTenRushMode(true);
        Player().AddStarNum(90000);
        EXPECT_EQ(Rush().LastRank(), 100);
        // Opening again at the same time must neither draw new rivals nor change a score, so the
        // stored text has to match exactly.
        const std::string stored = ToJson(Rush().GetTenRushData());

        OpenHome(friday);
        EXPECT_EQ(ToJson(Rush().GetTenRushData()), stored);
        OpenHome(sunday);
        EXPECT_FALSE(Rush().CanShowStartDialog());
        EXPECT_EQ(Describe(Rush().ClaimSeasonReward()), "");

        OpenHome(monday);
        // The season is over, so neither this late score nor the second claim below may change
        // what is paid.
        Rush().ReportScore(5);
        EXPECT_TRUE(Rush().CanShowEndDialog());
        EXPECT_EQ(Rush().SeasonEndTimeString(), "Finished");
        Rush().ClaimSeasonReward();
        Rush().ClaimSeasonReward();
        EXPECT_EQ(TakeGains(), "Coin 1000, Bomb 10");
        EXPECT_EQ(Rush().GetLocalBestScore(), 0);
        EXPECT_FALSE(Rush().IsInitialized());
    }
}

TEST_F(TournamentTest, ASeasonWithoutStarsEndsWithoutAPrize)
{
    StoreSeason({100});
    BootOffline("2025-03-18 12:00");
    EXPECT_FALSE(Rush().CanShowEndDialog());

    OpenHome("2025-03-18 12:00");
    ASSERT_TRUE(Rush().IsInitialized());
    // This question also clears the season when there is nothing to pay, which is why
    // IsInitialized gives another answer after it.
    EXPECT_FALSE(Rush().CanShowEndDialog());
    EXPECT_FALSE(Rush().IsInitialized());
}

TEST_F(TournamentTest, RivalsPlayTheirDailyHourAndStopAtTheEnd)
{
    // A rival passes a level at 10:15, 10:30, 10:45 and 11:00. On the second day at 10:31 that
    // makes 4 + 2 = 6, and on the third at 10:16 it makes 8 + 1 = 9. Three days give 12 at most,
    // and neither later visits nor a clock set back change that.
    const struct
    {
        std::vector<const char*> visits;
        int levels;
    } cases[] = {
        {{"2025-03-14 09:59"}, 0},
        {{"2025-03-14 10:31"}, 2},
        {{"2025-03-15 15:00"}, 8},
        {{"2025-03-15 10:31", "2025-03-16 10:16"}, 9},
        {{"2025-03-17 00:01"}, 12},
        {{"2025-03-16 12:00", "2025-03-19 12:00", "2025-03-20 12:00"}, 12},
        {{"2025-03-16 12:00", "2025-03-14 12:00", "2025-03-16 12:00"}, 12},
    };
    for (const auto& [visits, levels] : cases)
    {
        StoreSeason({0}, 4);
        for (const char* visit : visits)
        {
            OpenHome(visit);
            Rush().TenRushEndSort();
        }
        const TenRushFakeGamer& rival = Rush().GetTenRushData().playerList[0];
        EXPECT_EQ(rival.currentLevel, levels) << visits.back();
        EXPECT_GE(rival.currentScore, 120 * levels);
        EXPECT_LE(rival.currentScore, 349 * levels);
    }
}

TEST_F(TournamentTest, ThePlayerWinsTiesAndTheOwnRowFollowsTheProfile)
{
    StoreSeason({200, 300, 200, 100});
    OpenHome("2025-03-14 12:00");
    // The reported score is a total. At 200 the player goes behind R2 with 300 and ahead of both
    // rivals with 200. Row indexes count from 0, so the player's row is number 1 below.
    Rush().ReportScore(200);
    EXPECT_EQ(List(Rush().TenRushLeadBoard(), &LeadBoardData::name), "R2 You R1 R3 R4");

    Rush().SetPlayerName("Ada");
    Rush().ResetPlayerPhoto("007", "001");
    EXPECT_EQ(Rush().TenRushRankData(1)->name, "Ada");
    EXPECT_EQ(Rush().TenRushRankData(5), nullptr);
    OpenHome("2025-03-15 12:00");
    EXPECT_EQ(Rush().TenRushRankData(1)->photo, "007");
}

TEST_F(TournamentTest, TheRankChangeListReachesOneRowPastEachEnd)
{
    std::vector<int> scores;
    for (int rank = 1; rank <= 99; ++rank)
        scores.push_back(1000 - rank);
    StoreSeason(scores);
    OpenHome("2025-03-14 12:00");

    // The rivals hold 999 down to 901 and a tie goes to the player, so 902 means rank 98. The list
    // runs from one above the new rank to one below the old one, with -1 beyond rank 1 or 100. The
    // score 995 gives rank 5 and is left unchecked, but it is the old rank for 997: new rank 3 and
    // old rank 5 give 2 to 6.
    const std::pair<int, const char*> reports[] = {
        {902, "97 98 99 100 -1"}, {995, nullptr}, {997, "2 3 4 5 6"}, {2000, "-1 1 2 3 4"}, {2001, "-1 1 2"}};
    for (const auto& [score, ranks] : reports)
    {
        Rush().ReportScore(score);
        Rush().GetLevelComplateAnimDataList();
        if (ranks)
        {
            EXPECT_EQ(List(Rush().RankAnimDataList(), &LeadBoardData::rank), ranks);
        }
    }
}

TEST_F(TournamentTest, PrizesFallWithTheRank)
{
    const std::pair<int, const char*> prizes[] = {
        {2, "Hammer 10, Coin 800"}, {3, "Undo 10, Coin 600"}, {4, "Coin 500"}, {93, "Coin 55"}, {100, "Coin 50"}};
    // GetReward needs no season, just the rank. First place is covered by the weekend test above.
    for (const auto& [rank, prize] : prizes)
        EXPECT_EQ(Describe(TournamentController::GetReward(rank)), prize);
}

TEST_F(TournamentTest, AStaleOrDamagedRecordGivesWayToANewSeason)
{
    const TenRushData old = TenRushData::OfWeek(At("2025-01-03"));
    // This record belongs to the current week, so its empty rival is the one reason to reject it.
    TenRushData withBrokenRival = TenRushData::OfWeek(At("2025-03-14"));
    withBrokenRival.playerList.emplace_back();
    for (const std::string& text : {ToJson(old), ToJson(withBrokenRival), std::string("{\"playerList\":7}")})
    {
        PlayerPrefsUtil::SetString("TenRushData", text);
        PlayerPrefsUtil::SetString("LocalUserData", "nonsense");
        OpenHome("2025-03-15 12:00");
        EXPECT_TRUE(Rush().InSeasonProgress()) << text;
        EXPECT_EQ(Rush().TenRushLeadBoard().size(), 100u) << text;
    }
}

TEST_F(TournamentTest, NamesAreLettersDigitsAndHyphens)
{
    using enum LanguageKey;
    // Forbidden characters are found before length: the dotted name has 26 characters and is
    // reported for its dots. Length counts characters and not bytes, since the last name passes
    // although it takes far more than 21 bytes in UTF-8.
    const std::pair<const char*, LanguageKey> cases[] = {
        {"", name_not_empty},
        {"A b", name_invalid_characters},
        {"a.very.long.name.with.dots", name_invalid_characters},
        {"abcdefghijklmnopqrstu", name_length},
        {"Ёж-月-7-ééééééééééééé", None},
    };
    for (const auto& [name, problem] : cases)
        EXPECT_EQ(TournamentController::FindNameProblem(name), problem) << name;

    const std::vector<std::string> rivals = Strings::Split(Resources::LoadText("Prefab/ln").value(), '|');
    // A season needs 99 rivals, so this leaves a choice of names even without repeats.
    EXPECT_GE(std::set(rivals.begin(), rivals.end()).size(), 150u);
    for (const std::string& name : rivals)
        EXPECT_EQ(TournamentController::FindNameProblem(name), None) << name;
}
} // namespace
