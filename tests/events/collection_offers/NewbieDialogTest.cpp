/*
 * Plays the Newbie dialog on screen and checks in which order it and other dialogs open by
 * themselves. OpenWith brings the dialog up with a changed save record, while ReturnAtLevel7 makes
 * a player for whom both events are still new. ExpectInTurn then walks through the dialogs,
 * closing each so that the next can come. The scripts build on one another's screen, so their
 * steps cannot be swapped.
 */
#include "app/definitions/UIPath.h"
#include "drive/Screen.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/collection_offers/views/newbie/NewbieRewardProgressUI.h"
#include "support/GameTest.h"
#include "support/Services.h"

namespace
{
class NewbieDialogTest : public GameTest
{
protected:
    // The dialog that the setup opens is closed first. The change is made to a copy of the record,
    // takes effect through Save, and shows when the home item opens the dialog anew.
    void OpenWith(const std::function<void(NewbieSaveData&)>& change)
    {
        Play("include newbie/setup/beginner.play\nwait 1\ntap NewbieDialog/m_CloseBtn\nwait 0.5");
        NewbieSaveData record = NewbieManager::Instance().GetSaveData();
        change(record);
        record.Save();
        Play("tap m_NewbieItem/m_Btn\nwait 0.5");
    }

    // A beginner on a Dizi day, who has since come to level 1-7 without seeing either event.
    void ReturnAtLevel7(bool showsNewbie)
    {
        Play("options --now 2025-03-09T12:00:00\ninclude setup/past_tutorial.play\nwait 0.5\nrestart");
        if (showsNewbie)
            Play(R"(options --set remote_config.values={"show_newbie":true})");
        Play("include setup/early.play");
    }

    void ExpectInTurn(std::initializer_list<std::string> paths)
    {
        for (const std::string& path : paths)
        {
            // Waits for the close button of the dialog named after the last slash. It must be the
            // only dialog open, so two at once fail as surely as a wrong order.
            Play("until " + path.substr(path.rfind('/') + 1) + "/m_CloseBtn\nwait 0.5");
            ASSERT_EQ(Screen::Dialogs(), std::vector{path});
            Play("tap m_CloseBtn\nwait 0.5");
        }
        EXPECT_TRUE(Screen::Dialogs().empty());
    }
};
} // namespace

TEST_F(NewbieDialogTest, EachChestsPointsLandOnIt)
{
    Play("include newbie/setup/beginner.play\nwait 0.1");
    // The chests sit at even distances of 5 on the bar but need 4, 8, 15 and 20 points, so each
    // stretch has its own scale. For 11 points: 10 + 5 * (11 - 8) / (15 - 8) = 12.14. Fewer than 0
    // points count as 0.
    const struct
    {
        int points;
        float value;
    } cases[] = {{-1, 0}, {0, 0}, {2, 2.5f}, {4, 5}, {8, 10}, {11, 12.14f}, {15, 15}, {18, 18}, {20, 20}};
    for (const auto& [points, value] : cases)
        EXPECT_NEAR(NewbieRewardProgressUI::CalculateRatio(points), value, 0.01f) << points;
}

TEST_F(NewbieDialogTest, ARememberedDayThatIsLockedGivesTheFirst)
{
    // Days count from 0, so 3 is the fourth day, still locked for someone who has just begun.
    OpenWith([](NewbieSaveData& record) { record.m_LastSelectedDay = 3; });
    Play("see Completed Level 5");
}

TEST_F(NewbieDialogTest, ATimedRewardPopsUpWithItsDuration)
{
    OpenWith([](NewbieSaveData& record) {
        record.m_DayConfigList[0].m_TaskList[0].m_RewardList = {{RewardType::BombLimit, 1800}};
        record.m_DayConfigList[0].m_TaskList[1].m_RewardList = {{RewardType::UndoLimit, 7200}};
    });
    Play("see 30m\nsee 2h\ntap Task1/m_ClaimBtn\nwait 0.5");
    EXPECT_EQ(Screen::NodesNamed("m_FlyRect/m_TxtLimitTime").at(0)->GetComponent<Text>()->GetText(), "30m");
}

TEST_F(NewbieDialogTest, TheLastClaimOfAllClosesItForGood)
{
    OpenWith([](NewbieSaveData& record) {
        // With every task claimed and 20 points reached, the four chests are all that is left.
        for (NewbieDayConfig& day : record.m_DayConfigList)
            for (NewbieTask& task : day.m_TaskList)
                task.m_IsClaimed = true;
        record.m_TaskPointsTotal = 20;
    });
    // The last chest is taken first, which shows that the dialog stays until nothing is left and
    // not just until the final chest.
    Play("set PropBombNum int 0\ntap Chest4/m_ClaimBtn\nexpect PropBombNum 7\nwait 3");
    Play("tap Chest1/m_ClaimBtn\ntap Chest2/m_ClaimBtn\nwait 2");
    // 400 coins from the first chest and 1000 from this one.
    Play("tap Chest3/m_ClaimBtn\nexpect PropCoinNum 1400\nwait 1.2\nabsent NewbieDialog\nabsent m_NewbieItem");
}

TEST_F(NewbieDialogTest, HomeOpensItAfterDiziAndOnlyOnce)
{
    ReturnAtLevel7(true);
    ExpectInTurn({UIPath::DiziDialog, UIPath::NewbieDialog});
    // The event opened by itself here. A tap on the home item reports 0 instead.
    EXPECT_EQ(ServiceLog().Params("Dizi_Show")["open_type"].AsInt(), 1);
    Play("restart\nwait 1");
    EXPECT_TRUE(Screen::Dialogs().empty());
}

TEST_F(NewbieDialogTest, TheCompleteScreenOpensItAfterTheRatingAndDizi)
{
    ReturnAtLevel7(false);
    // The five minutes waited in the level are play time, enough for the first Dizi step, whose 35
    // coins are claimed at the end.
    Play("set CanFirstShowDiziDialog text 0\ndeal 5g 5g 2 3 4\nplay 0\nwait 300");
    // Switched on only now, inside the level, so the home screen could not show the dialog before
    // the complete screen does.
    SetRemoteValue("show_newbie", true);
    Play("cell 0 0\ncell 0 1");
    ExpectInTurn({UIPath::RateDialog, UIPath::DiziDialog, UIPath::NewbieDialog});
    Play("tap m_DiziItem/m_Btn\nwait 0.5\ntap m_ClaimBtn\ninclude setup/watch_video.play\nsee +35");
}

TEST_F(NewbieDialogTest, TheBotPlaysOnPastBothEvents)
{
    ReturnAtLevel7(true);
    Play("play 0");
    EXPECT_TRUE(NewbieManager::Instance().IsShowDialog());
}
