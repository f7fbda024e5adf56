/*
 * Checks when the Newbie week opens, which of its days are unlocked, and what its tasks and chests
 * pay, without any dialog. OpenHome stands for a visit: it boots at a local time and has the
 * manager update itself, while the stored record lives on between visits. Begin sets the progress
 * to 4 beforehand, since the week does not open earlier. The tests then move the clock, claim, and
 * compare gains, events and reports.
 */
#include "events/collection_offers/rules/newbie/NewbieManager.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "puzzle/model/CellKinds.h"
#include "sdk/core/StatusManager.h"
#include "support/LiveEventTest.h"
#include "support/Services.h"

namespace
{
struct NewbieTest : LiveEventTest
{
    NewbieTest()
    {
        Boot("2025-03-27 20:00");
        SetRemote("show_newbie", true);
    }

    static NewbieManager& Newbie() { return NewbieManager::Instance(); }

    void OpenHome(std::string_view localTime)
    {
        Boot(localTime);
        Newbie().CheckUpdate();
    }

    void Begin(std::string_view localTime)
    {
        SetProgress(4);
        OpenHome(localTime);
    }
};

TEST_F(NewbieTest, OpensOnlyForABeginnerAtTheFourthLevelWhileSwitchedOn)
{
    // Two visits an hour apart. Someone first seen at 0 gets the week on reaching 4 and someone
    // first seen at 4 has it at 30 too, but someone first seen at 5 is no beginner.
    const struct
    {
        int firstProgress;
        int laterProgress;
        bool isOn;
        bool shows;
    } cases[] = {
        {0, 3, true, false}, {0, 4, true, true}, {4, 30, true, true}, {5, 5, true, false}, {0, 4, false, false}};
    for (const auto& [firstProgress, laterProgress, isOn, shows] : cases)
    {
        // Without this the record of the case before would decide who counts as a beginner.
        PlayerPrefsUtil::DeleteKey("NewbieSaveData");
        SetRemote("show_newbie", isOn);
        SetProgress(firstProgress);
        OpenHome("2025-03-27 20:00");
        SetProgress(laterProgress);
        OpenHome("2025-03-27 21:00");
        EXPECT_EQ(Newbie().ShowItemBtn(), shows) << firstProgress << " then " << laterProgress;
    }
}

TEST_F(NewbieTest, TabsOpenAtMidnightAndTheWeekEndsAtItsStartingTime)
{
    Begin("2025-03-27 20:00");
    // Days unlock at midnight, but the end is seven days after the start by the wall clock. From
    // 29 March 16:30 to 3 April 20:00 is 5 days and 3.5 hours, though the clocks go forward in
    // between. The visits also step back from the 31st to the 29th, and the unlocked day follows.
    const struct
    {
        const char* now;
        int day;
        const char* text;
    } visits[] = {
        {"2025-03-27 23:59", 0, "in:6d 20h"},
        {"2025-03-28 00:00", 1, "in:6d 20h"},
        // The day before had only 23 hours.
        {"2025-03-31 00:10", 4, "in:3d 19h"},
        {"2025-03-29 16:30", 2, "in:5d 3h"},
        {"2025-04-02 20:54:51", 6, "in:23:05:09"},
        {"2025-04-03 20:00:01", -1, "Finished"},
    };
    for (const auto& [now, day, text] : visits)
    {
        OpenHome(now);
        bool refresh = false;
        EXPECT_EQ(Newbie().GetUnlockDay(), day) << now;
        EXPECT_EQ(Newbie().GetTimeLeftString(refresh, "in:"), text);
        // The text asks to be refreshed only on the last day, when it shows seconds.
        EXPECT_EQ(refresh, day == 6);
    }
    // Once finished, the week must not come back when the clock returns to a date within it.
    Clock::SetNow(At("2025-03-28 12:00"));
    EXPECT_FALSE(Newbie().ShowItemBtn());
}

TEST_F(NewbieTest, AWholeWeekPaysEveryTaskAndChestOnce)
{
    Begin("2025-12-30 12:00");
    // Raises all the counts the tasks look at beyond their goals, so that what can be claimed
    // depends on the day alone.
    SetProgress(20);
    Player().AddCollectionNum(GrassType::Grass, 500);
    Player().AddCollectionNum(FireFlyType::Common, 15);
    PlayerPrefsUtil::SetInt(Zorvane::StatusConst::RewardedVideos, 15);

    const struct
    {
        const char* now;
        const char* tasks;
        // The chest that the day's points open, or -1 on the third day, when they reach none.
        int chest;
        const char* chestGains;
    } days[] = {
        {"2025-12-30 13:00", "Coin 70, Hammer 1, Undo 1", 0, "Coin 400"},
        {"2025-12-31 13:00", "Coin 140, Hammer 1, Undo 1", 1, "Hammer 3, Bomb 2"},
        {"2026-01-01 13:00", "Coin 240, Undo 1, Rocket 1", -1, ""},
        {"2026-01-02 13:00", "Coin 200, Bomb 2, Undo 1, Boost 3", 2, "Coin 1000"},
        {"2026-01-03 13:00", "Coin 300, Undo 1, Boost 6, Rocket 2", 3, "Hammer 10, Bomb 7, Rocket 5"},
    };
    for (int day = 0; day < 5; ++day)
    {
        OpenHome(days[day].now);
        // HasNoClaim is true while a day has something left to take, and so is HasAllNoClaim for
        // the whole week. The next day is still locked and gives false.
        EXPECT_TRUE(Newbie().HasNoClaim(day));
        EXPECT_FALSE(Newbie().HasNoClaim(day + 1));
        // Task 0 comes twice, and a day may lack one of the ids. Neither the repeat nor the
        // missing task may pay.
        for (const int id : {0, 1, 2, 3, 0, 4})
        {
            const NewbieTask* task = Newbie().FindTask(day, id);
            EXPECT_TRUE(!task || task->IsComplete()) << day << " " << id;
            Newbie().ClaimedTaskReward(day, id);
        }
        EXPECT_EQ(TakeGains(), days[day].tasks);
        EXPECT_EQ(Newbie().HasAllNoClaim(), days[day].chest >= 0);

        Newbie().ClaimedBoxReward(days[day].chest);
        // Asks for the first chest every day. It has been paid on the first, so this must add
        // nothing.
        Newbie().ClaimedBoxReward(0);
        EXPECT_EQ(TakeGains(), days[day].chestGains);
        EXPECT_FALSE(Newbie().HasAllNoClaim());
        // On the fifth day the last chest is taken, and with nothing left the home item goes.
        EXPECT_EQ(Newbie().ShowItemBtn(), day < 4);
    }
    EXPECT_EQ(Newbie().GetSaveData().m_TaskPointsTotal, 20);
}

TEST_F(NewbieTest, AClaimTellsTheBarBeforeTheRedPoints)
{
    Begin("2025-03-27 20:00");
    std::string heard;
    const Owner listener;
    // Listening starts in the opposite order, so the order heard is that of sending. The second
    // claim pays nothing and must stay silent.
    for (const char* name : {"UpdateNewbieRedPoint", "UpdateNewbieProgress"})
        EventManager::Instance().RegisterEvent(name, &listener, [&](EventInfo& info) { heard += info.Name + " "; });
    Newbie().ClaimedTaskReward(0, 0);
    Newbie().ClaimedTaskReward(0, 0);
    EXPECT_EQ(heard, "UpdateNewbieProgress UpdateNewbieRedPoint ");
}

TEST_F(NewbieTest, ProgressOfOpenDaysIsReportedOnce)
{
    Begin("2025-03-27 20:00");
    Newbie().ReportProgressEvent();
    EXPECT_EQ(ServiceLog().Count("BerginneChallenge_progress"), 2);
    EXPECT_EQ(ServiceLog().Count("BerginneChallenge_TaskCompleted"), 1);

    OpenHome("2025-03-27 21:00");
    // Makes one task move and finish. The 400 collected are reported as 50, and neither the second
    // call nor the tasks reported at the first visit add another entry.
    Player().AddCollectionNum(GrassType::Grass, 400);
    Newbie().ReportProgressEvent();
    Newbie().ReportProgressEvent();
    EXPECT_EQ(ServiceLog().EventNames(),
              (std::vector<std::string>{"BerginneChallenge_progress", "BerginneChallenge_TaskCompleted"}));
    ExpectReported("BerginneChallenge_progress", {{"day", 0}, {"task_id", 2}, {"number", 50}});
}

TEST_F(NewbieTest, ADamagedRecordCountsAsMissing)
{
    // Broken JSON, a record without its days, and one with empty entries. Each is replaced by a
    // new week with its first day open and 20 points to earn.
    for (const char* text :
         {"oops", R"({"m_OpenType":1})", R"({"m_OpenType":1,"m_DayConfigList":[{}],"progressRewardList":[{}]})"})
    {
        PlayerPrefsUtil::SetString("NewbieSaveData", text);
        Begin("2025-03-27 20:00");
        EXPECT_EQ(Newbie().GetUnlockDay(), 0) << text;
        EXPECT_EQ(Newbie().GetSaveData().GetTotalTaskCoins(), 20) << text;
    }
}
} // namespace
