/*
 * Plays levels in the real game scene and checks what survives quitting, restarting, pausing,
 * winning and failing. Scripts set up a player, deal a drawn board and send taps; the tests then
 * read the live rules, the nodes on screen, the stored player data and the service log. A script's
 * "restart" launches the game again, while Restart() raises the event for a new board within the
 * running scene. Most boards are tiny, so that one known pair wins the level or leaves no move.
 */
#include "app/core/EventManager.h"
#include "app/core/SceneController.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/UIManager.h"
#include "board/BoardBase.h"
#include "drive/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "puzzle/saving/SavedLevel.h"
#include "sdk/ads/AdManager.h"
#include "support/DrawnBoard.h"
#include "support/GameTest.h"
#include "support/Services.h"

#include <set>

namespace
{
class ArcadeGameControllerTest : public GameTest
{
protected:
    // Plays on into a level that has been saved with that board.
    void Resume(const std::string& drawing, const std::string& player = "include setup/early.play")
    {
        // The player comes first, since the board is dealt to the level that player has reached.
        // "play 0" stops with the level open, where "play 1" plays it to its end.
        Play(player + "\ndeal " + drawing + "\nplay 0");
    }

    // Fetched anew on each call, because a restart or a scene load replaces the board. Do not keep
    // the reference across either.
    static ArcadeCollectHistory& Rules() { return static_cast<ArcadeCollectHistory&>(*Screen::Board()->GetHistory()); }
    static GameState State() { return Screen::Board()->GetGameState(); }
    // Takes the first match, and at(0) throws when nothing has that name, so a missing node fails
    // the test at once.
    static Node& NodeAt(std::string_view path) { return *Screen::NodesNamed(path).at(0); }
    static std::string Label(std::string_view path) { return NodeAt(path).GetComponent<Text>()->GetText(); }
    static bool IsHintShown() { return !Screen::NodesNamed("m_CollectBoard/m_HintObj").empty(); }
    // Raised directly rather than through a button, so that it can come at moments when no button
    // could be tapped.
    static void Restart() { EventManager::Instance().TriggerEvent(EventName::ArcadeRestart, EnterType::Shuffle); }
};
} // namespace

TEST_F(ArcadeGameControllerTest, QuittingKeepsTheBoardTheScoreTheGoalsAndTheClock)
{
    Resume("1g 9 2 8 3 4 5g / 6 Y3 7i 2* 1g");
    Play("wait 5\ncell 0 0\ncell 0 1\nwait 3");
    const std::string board = DrawnBoard::Of(Rules());
    const std::string score = Label("ScoreRow/m_ScoreText");
    // Without a score of its own, the level could lose it on quitting and the comparison below
    // would still pass.
    ASSERT_NE(score, "0");

    Play("restart 600\nplay 0");
    EXPECT_EQ(DrawnBoard::Of(Rules()), board);
    EXPECT_EQ(Label("ScoreRow/m_ScoreText"), score);
    // Grass lay on three cells, and the pair of 1 and 9 took one of them.
    EXPECT_EQ(Rules().GetRemainGrassNum(), 2);
    // The 5 and 3 seconds waited before quitting; the restart itself adds nothing.
    EXPECT_EQ(Rules().m_UseTime, 8);
    // Coming back goes on with the same attempt and must not count as a second one.
    EXPECT_EQ(PlayerDataModule::Instance().GetLevelTimes(), 1);
}

TEST_F(ArcadeGameControllerTest, OnlyTheSecondTutorialStartsItsLevelsAgain)
{
    const auto keepsTheFirstPair = [this](const std::string& isFirstTutorial) {
        Play("set TutorialUser text " + isFirstTutorial + "\nrestart\nplay 0");
        const std::string dealt = DrawnBoard::Of(Rules());
        const auto [first, second] = *Rules().TryFindCellPair();
        // Played straight on the rules, without taps or animations.
        Rules().FindCellPair(*first, *second, {});
        Play("restart\nplay 0");
        // A board unlike the dealt one means that the pair stayed away. An equal one means that
        // the level was dealt from the start.
        return DrawnBoard::Of(Rules()) != dealt;
    };
    Play("include setup/past_tutorial.play\nwait 1");
    EXPECT_TRUE(keepsTheFirstPair("1"));
    EXPECT_FALSE(keepsTheFirstPair("0"));
}

TEST_F(ArcadeGameControllerTest, TheClockStandsUnderADialogAndWithoutFocus)
{
    Resume("1 9 2 8 3g");
    // Focus is lost and regained under the dialog, which must not set the clock going again behind
    // it.
    Play("wait 2.2\ntap m_PauseBtn\nwait 5\nfocus off\nfocus on\nwait 5");
    EXPECT_EQ(State(), GameState::Pause);
    Play("tap m_ResumeBtn\nwait 1.3\nfocus off\nwait 5");
    // Play lasted 2.2 and 1.3 seconds, 3.5 in all, of which the clock gives 3 whole ones. Any of
    // the 15 seconds spent under the dialog or without focus would show here.
    EXPECT_EQ(Rules().m_UseTime, 3);
    Play("focus on");
    EXPECT_EQ(State(), GameState::Start);
}

TEST_F(ArcadeGameControllerTest, NoDialogBringsBackALevelThatWasGivenUp)
{
    // Once 1 and 9 are gone, 2 and 3 do not match and the level is lost with its grass still
    // there.
    Resume("1 9 2 3g");
    Play("play 1\nuntil m_RetryBtn");
    const int seconds = PlayerDataModule::Instance().GetTotalTime();

    // Closing the pause dialog normally resumes a level, and a running level can be saved when
    // focus goes. After a loss neither may add time or bring the board back.
    Play("open Prefab/Dialog/PauseDialog");
    UIManager::Instance().CloseUI(UIPath::PauseDialog);
    Play("wait 3\nfocus off");
    EXPECT_EQ(PlayerDataModule::Instance().GetTotalTime(), seconds);
    EXPECT_EQ(SavedLevel::ReadHistory(), "");
}

TEST_F(ArcadeGameControllerTest, QuittingAtTheFailedScreenGivesAFreshBoard)
{
    Resume("1 9 2 3g", "include setup/past_level_15.play");
    // The game is quit while the revive offer is still open, so the lost board must not be the one
    // that loads.
    Play("play 1\nuntil m_ReviveCoinBtn\nrestart\nplay 0");
    EXPECT_EQ(Rules().m_Score, 0);
    // The lost board had no pair left, so finding one shows that this is another board.
    EXPECT_TRUE(Rules().TryFindCellPair());
}

TEST_F(ArcadeGameControllerTest, NothingOfTheLastBoardReachesARestartedOne)
{
    Resume("1 9 2 8 3g");
    // The restart follows the pair at once, while its score is still on the way to the label.
    Play("wait 4\ncell 0 0\ncell 0 1");
    Restart();
    // Long enough for a late score to land. The new level has not been started by a tap, so
    // regaining focus must leave it at Ready with its clock at 0.
    Play("wait 4\nfocus off\nfocus on\nwait 2");
    EXPECT_EQ(Label("ScoreRow/m_ScoreText"), "0");
    EXPECT_EQ(Rules().m_UseTime, 0);
    EXPECT_EQ(State(), GameState::Ready);
}

TEST_F(ArcadeGameControllerTest, ARestartCannotTakeAWinAway)
{
    // The only grass goes with the first pair, so the level is won before the restart is raised.
    Resume("1g 9 2 3");
    Play("cell 0 0\ncell 0 1");
    Restart();
    Play("wait 3\nexpect UnlockedLevelIndex 7");
    // The win is logged for the first attempt; a restart that got through would have begun
    // another.
    EXPECT_EQ(ServiceLog().Params("Arcade_Game_Complete")["level_times"].Dump(), "1");
}

TEST_F(ArcadeGameControllerTest, QuittingRightAfterTheWinningPairKeepsTheWin)
{
    Resume("1g 9 2 3");
    // A tenth of a second after the pair the index is still 6, so the game is quit between the
    // winning move and its reward. Opening the level again has to finish the win.
    Play("cell 0 0\ncell 0 1\nwait 0.1\nexpect UnlockedLevelIndex 6\nrestart\nplay 0\nwait 3");
    EXPECT_EQ(PlayerDataModule::Instance().UnlockedLevelIndex(), 7);
    // The win is completed after the restart, but it may be reported just once.
    EXPECT_EQ(ServiceLog().Count("Arcade_Game_Complete"), 1);
}

TEST_F(ArcadeGameControllerTest, FinishingAnEarlierStageAgainKeepsTheNextStagesBoard)
{
    // The first deal saves a board for the veteran's own stage; then the indices move the player
    // back to an earlier one. They count from 0, so the label 4-2 below stands for stage index 3
    // and level index 1.
    Play("include setup/veteran.play\ndeal 4 6 2 8 3g\nset CurrentStageIndex int 2\nset ArcadeLevelIndex_2 int 49");
    // Winning here leads on to the stage that already has a saved board, which has to appear as it
    // was dealt first.
    Play("deal 1g 9 2 3\nplay 1\nfocus off\nfocus on\nplay 0\nsee 4-2");
    EXPECT_EQ(DrawnBoard::Of(Rules()), "4 6 2 8 3g");
}

TEST_F(ArcadeGameControllerTest, ARevivePresumesSomeProgressOrASubscription)
{
    // Index 14 falls just short and 15 is enough, while a subscription allows a revive even at 6.
    const struct
    {
        const char* player;
        bool canRevive;
    } cases[] = {{"set UnlockedLevelIndex int 14", false},
                 {"set UnlockedLevelIndex int 15", true},
                 {"set UnlockedLevelIndex int 6\ninclude setup/ad_free_subscriber.play", true}};
    for (const auto& [player, canRevive] : cases)
    {
        // The case's own lines run after the common setup, so their values override it.
        Resume("1 9 2 3g", std::string("include setup/early.play\n") + player);
        Play("play 1\nwait 3");
        EXPECT_EQ(!Screen::NodesNamed("m_ReviveCoinBtn").empty(), canRevive) << player;
        Play("restart");
    }
}

TEST_F(ArcadeGameControllerTest, AnIdlePlayerIsShownAPairAndThenOfferedAPropThatTheyOwn)
{
    // With no hammers and no rockets in stock, the bomb is the prop left to offer.
    Resume("1 9 2 3 7 4g", "include setup/early.play\nset PropHammerNum int 0\nset PropRocketNum int 0");
    // The two pairs are 1 with 9 and 3 with 7.
    EXPECT_EQ(Label("m_HintTipsText"), "2");
    // A pair starts the wait for a hint again; only a goal does that for the props.
    Play("wait 15\ncell 0 0\ncell 0 1\nwait 19");
    // 34 seconds have been waited in all but only 19 since the pair, so the hint comes 19 to 21
    // seconds after the last pair.
    EXPECT_FALSE(IsHintShown());
    Play("wait 2");
    EXPECT_TRUE(IsHintShown());

    const Node& bomb = NodeAt("m_BombPropBtn/m_PropRect");
    // The offered button lifts its picture, so its height tells which prop is being offered.
    EXPECT_TRUE(m_Driver.WaitUntil([&] { return bomb.AnchoredPosition().y > 50; }, 35));

    PlayerDataModule::Instance().SetAutoHintState(false);
    // Longer than the wait for a hint measured above, so one would have come if hints were still
    // on.
    Play("wait 25");
    EXPECT_FALSE(IsHintShown());
}

TEST_F(ArcadeGameControllerTest, ADialogAtTheLevelsStartLeavesTheHintsOn)
{
    // The number carnival's introduction opens as the level starts, and the bot closes it.
    Resume("1 9 2 3 7 4g", "include setup/past_level_15.play");
    // The flag proves that the dialog did open; without it the test could pass with nothing to
    // recover from.
    Play("expect NumberCarnivalTurnOnDialogFlag 1\nwait 25");
    EXPECT_TRUE(IsHintShown());
}

TEST_F(ArcadeGameControllerTest, AnAimAtNothingCannotBeConfirmed)
{
    // The dot leaves a gap at column 2, which is the cell aimed at below.
    Resume("1 9 . 2 8 3g");
    Play("tap m_HammerPropBtn/m_Btn");
    // While the bar is still fading in.
    m_Driver.WaitUntil([] { return !Screen::NodesNamed("m_ConfirmBtn").empty(); }, 1);
    Play("cell 0 2\nwait 1");
    EXPECT_FALSE(Screen::IsTappable(NodeAt("m_ConfirmBtn")));
    EXPECT_FALSE(Screen::IsTappable(NodeAt("m_PauseBtn")));
    // Another prop is asked for in the middle of the hammer's aim. The aim must carry on, since
    // the next tap picks the only grass and confirming it wins the level.
    EventManager::Instance().TriggerEvent(EventName::ShowBombUI);

    Play("cell 0 5\ntap m_ConfirmBtn\nwait 3\nexpect UnlockedLevelIndex 7");
}

TEST_F(ArcadeGameControllerTest, TheBoardTakesTheBannersRoomOnceAdsAreGone)
{
    Play("include setup/veteran.play\nplay 0");
    const float height = NodeAt("m_ShowRect").Height();
    Zorvane::AdManager::SetRemoveAdsState(true);
    // Raised after the state is set, so that whoever listens reads the new one. The height is
    // compared with no wait between, so the layout must follow at once.
    EventManager::Instance().TriggerEvent(EventName::IAP_EVENT_UPDATE_NO_ADS_STATE);
    EXPECT_EQ(NodeAt("m_ShowRect").Height(), height + 150);
}

TEST_F(ArcadeGameControllerTest, ALevelPlaysThroughWithEachBooster)
{
    std::set<BoostPropType> played;
    Play("include setup/veteran.play\nset PropBoostNum int 99\nuntil m_PlayBtn\ntap m_PlayBtn");
    // The booster is drawn at random, so levels are opened until all five have turned up. The
    // stock of 99 covers one for each attempt.
    for (int attempt = 0; attempt < 99 && played.size() < 5; ++attempt)
    {
        Play("until m_BoosterBtn\nwait 0.5\ntap m_BoosterBtn\nplay 0");
        ASSERT_NE(Rules().m_BoostPropType, BoostPropType::None);
        // True only the first time a booster is drawn, so repeats skip the long play-through.
        if (played.insert(Rules().m_BoostPropType).second)
            Play("play 1");
        // Winning moves the player on, so the attempt is reset and the level index put back before
        // the scene loads again.
        PlayerDataModule::Instance().GameRestart();
        Play("set ArcadeLevelIndex_3 int 1");
        SceneController::Instance().LoadScene(GameScene::ArcadeGame);
        Play("wait 0.1");
    }
    EXPECT_EQ(played.size(), 5u);
}

TEST_F(ArcadeGameControllerTest, LeavingARushLevelWithoutStarsEndsTheRun)
{
    Play("include setup/veteran.play\nwait 1");
    // Set before the scene loads, so that the level opens as part of the run.
    TournamentController::Instance().SetIsInTenRushMode(true);
    SceneController::Instance().LoadScene(GameScene::ArcadeGame);
    Play("wait 0.1\nplay 0");
    // A rush level shows its number in the run alone, not a stage and level such as 4-2.
    EXPECT_EQ(Label("ScoreRow/m_LevelText"), "1");

    Play("tap m_PauseBtn\nuntil PauseDialog/m_HomeBtn\ntap PauseDialog/m_HomeBtn\nwait 1");
    EXPECT_EQ(SceneController::Instance().CurrentScene(), GameScene::Home);
    EXPECT_FALSE(TournamentController::Instance().IsInTenRushMode());
}

TEST_F(ArcadeGameControllerTest, ThePanelAndTheReelCoverThePauseButton)
{
    // With the carnival already introduced, no dialog opens over the panel and the reel.
    Play("include setup/veteran.play\ninclude setup/carnival_introduced.play");
    Play("until m_PlayBtn\ntap m_PlayBtn\nuntil m_CollectUI/m_PlayBtn");
    EXPECT_FALSE(Screen::IsTappable(NodeAt("m_PauseBtn")));
    Play("until m_BoosterBtn\ntap m_BoosterBtn\nwait 1");
    // Makes sure that the reel is up, so that the next check is about the reel and not the panel.
    ASSERT_FALSE(Screen::NodesNamed("Machine").empty());
    EXPECT_FALSE(Screen::IsTappable(NodeAt("m_PauseBtn")));
    Play("until m_PauseBtn 4");
    EXPECT_EQ(State(), GameState::Start);
}

TEST_F(ArcadeGameControllerTest, OnATabletTheTopRowsShareTheRoomAboveTheBoard)
{
    const auto boundsOf = [](std::string_view part) { return NodeAt(part).CanvasBounds(); };
    // The narrowest tablet, and a wide one.
    for (const char* window : {"1200x1920", "1200x1600"})
    {
        Play(std::string("options --size ") + window +
             "\ninclude setup/veteran.play\ninclude setup/carnival_introduced.play");
        // Four kinds of goal fill the bar, which makes the top rows as crowded as they get here.
        Play("deal 1g 2* Y3 3o 5 5 / 7 3 2 8 4 6\nplay 0\nwait 1");
        const Rect screen = World::Instance().Root().CanvasBounds();
        const float boardTop = boundsOf("m_BoardRect").max.y;

        // The offers may tuck their empty corners under the buttons, but under nothing else.
        const std::vector<std::string_view> labels = {"m_BarPlate", "m_LevelTextPad", "ScoreRow/m_ScoreText",
                                                      "m_HintTipsCG"};
        std::vector<std::string_view> parts = {"m_StoreBtn", "m_TutorialBtn", "m_PauseBtn"};
        parts.insert(parts.end(), labels.begin(), labels.end());
        // Each part is compared with those before it, so the seven parts make 21 pairs and none is
        // checked twice.
        for (size_t i = 0; i < parts.size(); ++i)
        {
            const Rect rect = boundsOf(parts[i]);
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << window << " " << parts[i];
            // Heights grow upwards, so a lowest edge at or over the board's top means that the
            // part is clear of the board.
            EXPECT_GE(rect.min.y, boardTop) << window << " " << parts[i];
            for (size_t other = 0; other < i; ++other)
                EXPECT_FALSE(rect.Overlaps(boundsOf(parts[other]))) << window << " " << parts[i] << " " << parts[other];
        }
        for (const char* offer : {"SaleOfferBtn", "TenPassPurchaseBtn"})
        {
            EXPECT_GE(boundsOf(offer).min.y, boardTop) << window << " " << offer;
            for (std::string_view label : labels)
                EXPECT_FALSE(boundsOf(offer).Overlaps(boundsOf(label))) << window << " " << offer << " " << label;
        }
        // The window's size is an option of the launch, so the next size begins with a new one.
        Play("restart");
    }
}
