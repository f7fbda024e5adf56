/*
 * Walks through the screens of the rush tournament: the invitation, the lobby with its podium, the
 * leaderboard and the results after a level. Scripts bring the player to a screen with a chosen
 * number of stars, and the labels and positions found there are compared with what
 * TournamentController holds. The stars decide where the player stands, so a test picks 9000 to be
 * in first place.
 */
#include "app/core/EventManager.h"
#include "app/core/SceneController.h"
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "support/GameTest.h"

namespace
{
class TenRushScreensTest : public GameTest
{
protected:
    static TournamentController& Tournament() { return TournamentController::Instance(); }
    // Takes the first node that matches; at() throws when there is none, so a missing node ends
    // the test with an error.
    static Node& Shown(std::string_view path) { return *Screen::NodesNamed(path).at(0); }
    static std::string Label(std::string_view path) { return Shown(path).GetComponent<Text>()->GetText(); }

    void Invite(int stars)
    {
        // Name and stars are set before the wait for the button, so the invitation appears with
        // both in place.
        Play(Format("include rush/setup/friday.play\nset UserName text Mia\nset RushStar int {0}\nuntil m_RushBtn",
                    stars));
    }

    void EnterLobby(int stars)
    {
        Invite(stars);
        Play("tap m_RushBtn\nuntil m_RulesBtn");
    }
};
} // namespace

TEST_F(TenRushScreensTest, ALobbyWithoutPlayersSurvivesAChangeOfProfile)
{
    Play("include setup/early.play\nwait 1");
    // Goes to the lobby directly, without an invitation, so there is no player to show when the
    // photo event arrives.
    SceneController::Instance().LoadScene(GameScene::TenRush);
    Play("until m_RulesBtn");
    EventManager::Instance().TriggerEvent(EventName::RefreshLocalPlayerPhoto);
    Play("absent m_Top1Obj\nabsent m_SelfObj\nabsent m_LeaderboardBtn\nsee Level 1");
}

TEST_F(TenRushScreensTest, WonLevelsClimbTheLeaderboardAndThePauseLeadsToTheLobby)
{
    Play("include rush/setup/friday.play\nuntil m_RushBtn\ntap m_RushBtn\nwin 4\nplay 0");
    Play("tap m_PauseBtn\nuntil m_HomeBtn\ntap m_HomeBtn\nuntil m_RulesBtn\nsee Level 5");
    const LeadBoardData& self = Tournament().TenRushSelf();
    // Shows that the four wins moved the player off the last place; without it, the label checks
    // would also pass on a board that had not changed.
    EXPECT_LT(self.rank, TournamentController::LastPlace);
    EXPECT_EQ(Label("m_SelfObj/m_RankText"), Format("#{0}.", self.rank));
    EXPECT_EQ(Label("m_CurrentScoreText"), std::to_string(self.score));
}

TEST_F(TenRushScreensTest, ANewNameShowsWhereverThePlayerStands)
{
    EnterLobby(9000);
    // The leaderboard is already open when the name changes, so its labels have to be renewed in
    // place.
    Play("tap m_LeaderboardBtn\nuntil m_BtnPhoto\nopen Prefab/Dialog/EnterNameDialog\ntype 月子\ntap OKBtn\nwait 1");
    for (const char* path :
         {"m_Top1Obj/m_NameText", "m_SelfObj/m_NameText", "m_Header/m_NameText", "0/m_TxtPlayerName"})
        EXPECT_EQ(Label(path), "月子") << path;
}

TEST_F(TenRushScreensTest, TheLongestNamesFitWhereverThePlayerStands)
{
    Invite(9000);
    // With the invitation out of the way, the passes below enter the lobby by m_TenRushBtn after
    // each restart.
    Play("tap TenRushStartDialog/m_CloseBtn");
    for (const char* name : {"WWWWWWWWWWWWWWWWWWWW", "月光月光月光月光月光月光月光月光月光月光"})
    {
        const auto fits = [name](std::initializer_list<const char*> paths) {
            for (const char* path : paths)
            {
                const Text& label = *Shown(path).GetComponent<Text>();
                // Compared first because a shortened name would not be clipped and would pass the
                // second check.
                EXPECT_EQ(label.GetText(), name) << path;
                EXPECT_FALSE(label.IsClipped()) << path << ": " << name;
            }
        };
        Play(Format("restart\nuntil m_TenRushBtn\ntap m_TenRushBtn\nuntil m_RulesBtn\n"
                    "open Prefab/Dialog/EnterNameDialog\ntype {0}\ntap OKBtn\nwait 1\n"
                    "tap m_LeaderboardBtn\nuntil m_BtnPhoto",
                    name));
        fits({"m_Top1Obj/m_NameText", "m_SelfObj/m_NameText", "m_Header/m_NameText", "0/m_TxtPlayerName"});
        // The results screen has a row of its own for the player, which can be reached only by
        // winning a level.
        Play("tap m_BtnBack\nuntil m_PlayBtn\ntap m_PlayBtn\nwin 1\nuntil m_NextLevelBtn");
        fits({"m_LeaderBoardItemSelf/m_TxtPlayerName"});
    }
}

TEST_F(TenRushScreensTest, APrizeAskedForWhileTheBubbleClosesOpensOverItsOwnEgg)
{
    EnterLobby(40);
    // No wait stands between the last two taps, so the third prize is asked for while the bubble
    // is still closing.
    Play("tap m_Top1RewardBtn\nwait 0.5\ntap m_Top2RewardBtn\ntap m_Top3RewardBtn\nwait 0.7\nsee x600");
    EXPECT_NEAR(Shown("m_RectContent").WorldPosition().x, Shown("m_Top3RewardBtn").WorldPosition().x, 0.01);
}

TEST_F(TenRushScreensTest, AnInvitationTakenTooLateOnlyEndsTheSeason)
{
    Invite(0);
    // Three days after the Friday the season is over, but the button is still on the screen and
    // can be tapped.
    Play("skip 259200\ntap m_RushBtn\nwait 1\nabsent m_RushBtn");
    EXPECT_EQ(SceneController::Instance().CurrentScene(), GameScene::Home);
    EXPECT_FALSE(Tournament().IsInitialized());
}

TEST_F(TenRushScreensTest, ARowThatFallsEndsBetweenItsNewNeighbours)
{
    EnterLobby(9000);
    Play("include results/setup/win.play");
    // The lower score is reported once the results are there, so the row has a fall to show from
    // the old rank to the new.
    m_Driver.WaitUntil([] { return !Screen::NodesNamed("m_CompleteUI/m_Content").empty(); }, 10);
    Tournament().ReportScore(500);
    const int rank = Tournament().TenRushSelf().rank;
    // A greater rank is a lower place; the fall has to cover more than three rows.
    ASSERT_GT(rank, Tournament().LastRank() + 3);

    Play("until m_NextLevelBtn");
    EXPECT_EQ(Label("m_LeaderBoardItemSelf/m_TxtPlayerRank"), Format("{0}.", rank));
    const float ownY = Shown("m_LeaderBoardItemSelf").CanvasBounds().Centre().y;
    // The row of the same rank in the list must end up at the height of the player's own row, give
    // or take one unit.
    EXPECT_NEAR(Shown(Format("m_RankClimb/{0}", rank)).CanvasBounds().Centre().y, ownY, 1);
    Play(Format("see {0}.\nsee {1}.", rank - 1, rank + 1));
}
