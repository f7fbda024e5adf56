/*
 * Loses a level by script and checks the two screens that follow: the notice of what would be
 * lost, with its ways to revive, and the failed screen behind it. A video or a purchase can end
 * after the player has moved on, so the tests hold the result back, change the screen, and only
 * then let it arrive. The revive count, the streak and the service log show whether it still had
 * an effect.
 */
#include "app/core/SceneController.h"
#include "app/storage/PlayerDataModule.h"
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "home/rules/IAPManager.h"
#include "support/GameTest.h"
#include "support/Services.h"

namespace
{
class ArcadeFailureUITest : public GameTest
{
protected:
    void Lose() { Play("include results/setup/lose.play"); }
    void TapClose() { Play("tap m_FailureObj/m_CloseBtn\nwait 0.6"); }
};
} // namespace

TEST_F(ArcadeFailureUITest, AVideoThatEndsAfterGivingUpRevivesNothing)
{
    Play("include setup/past_level_15.play");
    Lose();
    Play("set NumberCarnivalArcadeAmount int 3");
    TapClose();
    // Opens the video but does not finish it. The script further down does that, after the player
    // has given up.
    Play("tap m_ReviveVideoBtn\nwait 0.5");
    // A tap that got in before a slow video covered the screen.
    Screen::NodesNamed("m_FailureObj/m_CloseBtn").at(0)->GetComponent<Button>()->m_Clicked.Raise();
    Play("include setup/watch_video.play\nwait 2.5\nsee Level Failed");
    EXPECT_EQ(PlayerDataModule::Instance().GetReviveCount(), 0);
}

TEST_F(ArcadeFailureUITest, AVideoThatEndsAfterTheScreenIsGoneRevivesNothing)
{
    Play("include setup/past_level_15.play");
    Lose();
    Play("tap m_ReviveVideoBtn\nwait 0.5");
    // The failed screen goes with its scene while the video is still open, so the result finds no
    // screen to act on. It must neither revive nor be logged as a revive.
    SceneController::Instance().LoadScene(GameScene::Home);
    Play("include setup/watch_video.play\nwait 1");
    EXPECT_EQ(PlayerDataModule::Instance().GetReviveCount(), 0);
    EXPECT_EQ(ServiceLog().Count("Click_Revive_Video"), 0);
}

TEST_F(ArcadeFailureUITest, AReviveFromTheLossNoticeKeepsTheStreakAndTheLuckyDigits)
{
    // The win builds a streak of 1, which the restart keeps. Losing takes it to 0, and the revive
    // has to bring back the 1.
    Play("include setup/veteran.play\ninclude results/setup/win.play\nuntil m_NextLevelBtn\nrestart");
    Lose();
    EXPECT_EQ(WinningStreakManager::Instance().GetWinningStreakCount(), 0);
    Play("set NumberCarnivalArcadeAmount int 3");
    // Closing the first screen brings up the notice, which names both things at stake because
    // there is a streak and digits are pending.
    TapClose();
    Play("see your winning streak and the lucky numbers\ntap m_ReviveCoinBtn\nwait 2.5\n"
         "expect NumberCarnivalArcadeAmount 3");
    EXPECT_EQ(WinningStreakManager::Instance().GetWinningStreakCount(), 1);
    EXPECT_EQ(ServiceLog().Params("Arcade_Game_Revive")["revive_type"], Json("coin"));
    EXPECT_EQ(ServiceLog().Count("Click_NumberCarnival_Fail_NumberRevive_Btn"), 1);
}

TEST_F(ArcadeFailureUITest, ASubscriptionBoughtMeanwhileChangesTheButtonsAtOnce)
{
    Play("include setup/past_level_15.play");
    Lose();
    // The purchase is made while the notice's buttons are already drawn, so they have to change in
    // place: the free revive comes, and the coin button and the extra product go.
    IAPManager::Instance().InitiatePurchase(IAPManager::SubscriptionID, "Revive");
    Play("wait 0.5\ntap SandboxStoreSheet/m_ConfirmBtn\nwait 1\n"
         "see Revive for Free\nabsent m_ReviveCoinBtn\nabsent m_ExtraProductObj");
}

// The failed screen and then the complete screen.
TEST_F(ArcadeFailureUITest, ALuckyDigitFromADamagedStoreStillShowsAPicture)
{
    Play("include setup/past_level_15.play");
    Lose();
    // 0 lies just below the digits 1 to 9 and the 10 used further down just above them, so both
    // ends are tried.
    Play("set NumberCarnivalArcadeAmount int 3\nset NumberCarnivalCurrentNum int 0");
    TapClose();
    Play("see the lucky numbers from this level\ntap m_FailureObj/m_CloseBtn\nwait 0.6\nrestart");
    Play("set NumberCarnivalCurrentNum int 10\ninclude results/setup/win.play\nuntil m_NextLevelBtn");
    EXPECT_FALSE(Screen::NodesNamed("m_CarnivalProgress/m_ImgNum").empty());
}
