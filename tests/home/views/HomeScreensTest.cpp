/*
 * Plays the home screen and the dialogs reached from it in a running game, mostly through short
 * scripts that tap, wait and check what is visible. A test boots the home screen with chosen saved
 * values, acts on it, and then compares open dialogs, saved state, opened links or logged events.
 * Dialogs that belong to other features can be replaced by bare layouts, which must be in place
 * before the game opens them. Waits in the scripts matter, since dialogs fade and countdowns
 * redraw over time.
 */
#include "app/core/EventManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/InternationalizationDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/UIManager.h"
#include "board/effects/ADFreePrivilegeAni.h"
#include "drive/Screen.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "services/LocalBrowser.h"
#include "support/EconomyTest.h"
#include "support/GameTest.h"
#include "support/Services.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{
class HomeScreensTest : public GameTest
{
protected:
    // Bare dialogs in place of those of other features.
    void StandInFor(const std::vector<std::string>& paths)
    {
        for (const std::string& path : paths)
            Files::Write(Format("{0}/layouts/{1}.xml", m_StandIns.Path(), path),
                         R"(<Dialog class="StandInDialog" ShowType="Fade"><Node name="m_Content"/></Dialog>)");
        Resources::AddFolder(m_StandIns.Path());
    }

    // The setup lines run after early.play, so they can override what it saves, and before the
    // wait in which the home screen comes up.
    void BootHome(std::string_view setup = {}) { Play(Format("include setup/early.play\n{0}\nwait 1", setup)); }

    void CloseTop()
    {
        // Closes the topmost dialog and waits long enough for it to fade and for the next one in
        // the queue to appear.
        UIManager::Instance().GetLastOpenUI()->CloseSelf();
        Play("wait 0.6");
    }

    // Pauses and resumes the world at once, as when a player returns to the game, which makes the
    // screens read the clock again.
    static void Resume()
    {
        World::Instance().SetPaused("test", true);
        World::Instance().SetPaused("test", false);
    }

    // The addresses opened so far, oldest first. The cast to a reference throws if the provided
    // browser is not the local one, so a wrong setup fails loudly.
    static const std::vector<std::string>& Browsed()
    {
        return dynamic_cast<LocalBrowser&>(Provided<Browser>()).Recorded();
    }

    // Belongs to the fixture so that the layouts last as long as the test that opens them.
    TempFolder m_StandIns;
};
} // namespace

TEST_F(HomeScreensTest, DueDialogsComeOneAtATimeInOrderAndWaitForAnyOther)
{
    // A Sunday, and the tutorial's scene, so that nothing is queued before the stand-ins are there.
    Play(R"(options --now 2025-03-16T12:00:00 --set remote_config.values={"show_newbie":true}
            include setup/veteran.play
            set FirstGuideOver text 0
            set FirstEnterDate text 2025-03-15 00:00:00
            set LastUnclaimedRewardsIds text 1
            set TenPassSeason int 2
            set TenPassEndDate text 2099-01-01
            wait 1)");
    using namespace UIPath;
    // The order in which the dialogs must appear. The script above and the newbie data below make
    // each of them due.
    const std::vector<std::string> due = {WinningStreakRewardClaimDialog,
                                          FreeLimitedTimeBoostDialog,
                                          TenPassStartDialog,
                                          DiziDialog,
                                          NewbieDialog,
                                          TenRushStartDialog};
    NewbieSaveData newbie = NewbieManager::Instance().GetSaveData();
    // Saved before the home scene loads, because the queue is filled then.
    newbie.m_OpenType = OpenType::Display;
    NewbieManager::Instance().SetSaveData(newbie);
    StandInFor(due);
    // An open dialog of any kind has to hold back the whole queue, so this one is opened before
    // the home scene arrives.
    UIManager::Instance().ShowUI(SettingDialog);
    SceneController::Instance().LoadScene(GameScene::Home);
    Play("wait 1");
    // Adds the last of the dialogs to the queue while the settings are still open.
    EventManager::Instance().TriggerEvent(EventName::TEN_RUSH_INIT);
    EXPECT_THAT(Screen::Dialogs(), ElementsAre(SettingDialog));

    for (const std::string& path : due)
    {
        CloseTop();
        // Exactly one dialog may be open after each close. An assertion stops the test here, as
        // one wrong dialog would shift the rest.
        ASSERT_THAT(Screen::Dialogs(), ElementsAre(path));
    }
    CloseTop();
    EXPECT_THAT(Screen::Dialogs(), IsEmpty());
}

TEST_F(HomeScreensTest, EachButtonLeadsToItsScreen)
{
    using namespace UIPath;
    // Ten coins are too few for the prop in VideoPropDialog, so its coin button must lead to the
    // shop and leave the ten untouched.
    BootHome("set UnlockedLevelIndex int 14\nset ArcadeLevelIndex_0 int 14\nset PropCoinNum int 10");
    StandInFor({ShopPanel, RemoveAdsNoticeDialog, NumberCarnivalPanel, EndlessTreasureDialog, MidNightPartyDialog,
                TenPassSaleDialog, ADFreePrivilegeDialog});
    // Each script and the dialog it must open. The last one skips 604800 seconds, a week, after
    // which the two offers have changed places on the home screen; it stands at the end because
    // the clock does not go back.
    const std::pair<const char*, const char*> ways[] = {
        {"tap m_StoreBtn/ShoppingButton", ShopPanel},
        {"tap m_NoAdsBtn\nwait 0.1\nabsent m_NoticeMarkObj", RemoveAdsNoticeDialog},
        {"tap TutorialBtn", GuideDialog},
        {"tap m_NumberCarnivalBtn", NumberCarnivalPanel},
        {"absent m_MidNightPartyBtn\ntap m_EndlessTreasureBtn", EndlessTreasureDialog},
        {"tap m_WeeklyBonusBtn\nwait 0.5\ntap m_TenPassBtn", TenPassSaleDialog},
        {"open Prefab/Dialog/VideoPropDialog\ntap m_SkipADBtn", ADFreePrivilegeDialog},
        {"open Prefab/Dialog/VideoPropDialog\ntap m_CoinBtn\nwait 0.1\nexpect PropCoinNum 10", ShopPanel},
        {"skip 604800\nwait 1.1\nabsent m_EndlessTreasureBtn\ntap m_MidNightPartyBtn", MidNightPartyDialog},
    };
    for (const auto& [taps, path] : ways)
    {
        Play(Format("{0}\nwait 0.5", taps));
        // Looks for the dialog among the open ones, since VideoPropDialog may still lie beneath
        // it.
        EXPECT_THAT(UIManager::Instance().OpenPaths(), Contains(path)) << taps;
        UIManager::Instance().CloseAllUI();
        Play("wait 0.1");
    }
    Play("tap m_LeaderboardObj\nuntil LeaderboardView/m_CloseBtn 2");
}

TEST_F(HomeScreensTest, TheFirstRushRunStartsAtOnce)
{
    Play("options --now 2025-03-15T12:00:00\ninclude setup/veteran.play\nwait 1");
    // Clears the dialogs that were due at the start, which would otherwise cover the button.
    UIManager::Instance().CloseAllUI();
    Play("wait 0.1\ntap m_TenRushBtn\nwait 0.5");
    // The tap leads straight into the game, with no start dialog in between.
    EXPECT_EQ(SceneController::Instance().CurrentScene(), GameScene::ArcadeGame);
    EXPECT_EQ(PlayerDataModule::Instance().CurrentGameMode(), GameMode::TenRush);
}

TEST_F(HomeScreensTest, TheCarnivalCountsDownItsLastDayAndThenStartsAnew)
{
    BootHome("set UnlockedLevelIndex int 12\nset ArcadeLevelIndex_0 int 12");
    // The skip is 2 days and 9.5 hours, enough to end the carnival, and on resuming a new one of
    // three days shows 2d 23h.
    Play("see 2d 9h\nskip 207000");
    Resume();
    // Three days are 259200 seconds, so this skip leaves ten, of which the label shows nine. The
    // wait of 10 further down passes the end, and the next carnival has to start by itself,
    // without a resume.
    Play("see 2d 23h\nskip 259190");
    Resume();
    Play("see 00:00:09\nwait 2.1\nsee 00:00:07\nwait 10\nsee 2d 23h");
}

TEST_F(HomeScreensTest, ARefreshReplacesTheCountdownThatWasRunning)
{
    // Builds a refresh that raises the given event. The inner lambda copies the pointer, as it
    // outlives this call.
    const auto raise = [](const char* event) { return [=] { EventManager::Instance().TriggerEvent(event); }; };
    const struct
    {
        const char* setup;
        std::function<void()> refresh;
        const char* label;
    } cases[] = {
        {"include setup/early.play\nset UnlockedLevelIndex int 14\nset ArcadeLevelIndex_0 int 14", Resume,
         "m_EndlessTreasureTxt"},
        // A carnival in its last 200 seconds.
        {"include setup/early.play\nset UnlockedLevelIndex int 12\nset ArcadeLevelIndex_0 int 12\n"
         "include setup/carnival_introduced.play\nset NumberCarnivalStartTimeStamp int 68826800",
         Resume, "m_NumberCarnivalTimeTxt"},
        {"options --now 2025-03-15T12:00:00\ninclude setup/veteran.play", raise(EventName::TEN_RUSH_INIT),
         "m_TenRushTimeText"},
        {"options --now 2025-03-15T12:00:00\ninclude setup/veteran.play", raise(EventName::TimeReady),
         "m_TenRushTimeText"},
        {"include setup/early.play", raise(EventName::IAP_EVENT_UPDATE_SALE_ENTRANCE), "SaleOfferBtn/m_TimeText"},
    };
    for (const auto& [setup, refresh, label] : cases)
    {
        // Restarts for each case, so that no countdown or saved value of the one before is left.
        Play(Format("restart\n{0}\nwait 1", setup));
        UIManager::Instance().CloseAllUI();
        refresh();
        Play("wait 0.5");
        // Refreshes again half a second into the first countdown. If that one were still running
        // it would redraw a second after its own start, at 1.0, while the new one redraws at 1.5.
        refresh();
        Text& text = *Screen::NodesNamed(label).at(0)->GetComponent<Text>();
        text.SetText("not redrawn");
        // Ends at 1.3, past the old countdown's turn and before the new one's, so the marker text
        // must still be there.
        Play("wait 0.8");
        EXPECT_EQ(text.GetText(), "not redrawn") << label;
        // Ends at 1.6, by which time the new countdown has redrawn the label. Without this check a
        // countdown that had stopped would pass too.
        Play("wait 0.3");
        EXPECT_NE(text.GetText(), "not redrawn") << label;
    }
}

TEST_F(HomeScreensTest, ABadgeGoesBackToItsPoolOnceAndStaysWithItsNextHolder)
{
    BootHome("include setup/ad_free_subscriber.play");
    // The badge is first used by the gift dialog and then by the prop dialog opened on top of it.
    Play("open Prefab/Dialog/VideoCatGiftDialog\ntap Left/m_GiftBtn\nwait 0.5\nopen Prefab/Dialog/VideoPropDialog");
    UIManager& screens = UIManager::Instance();
    // The leading colons pick the engine's Ref over testing::Ref, which the using directive also
    // brings in.
    const ::Ref<ADFreePrivilegeAni> badge =
        screens.GetUI(UIPath::VideoPropDialog)->GetComponentInChildren<ADFreePrivilegeAni>();
    ASSERT_TRUE(badge);
    // The former holder closes last. If it returned the badge to the pool a second time, the badge
    // would vanish from the dialog that now has it.
    screens.CloseUI(UIPath::VideoCatGiftDialog);
    Play("wait 1\nabsent VideoCatGiftDialog");
    EXPECT_TRUE(badge && badge->IsActive());
    EXPECT_EQ(screens.GetUI(UIPath::VideoPropDialog)->GetComponentInChildren<ADFreePrivilegeAni>(), badge.Get());
}

TEST_F(HomeScreensTest, TheStarsArePostedOnlyOnceSignedInAndRetentionIsReportedOnce)
{
    // With the game service failing there is no sign-in, so the leaderboard button stays away and
    // no score is marked as posted.
    Play("options --set services.game=fails");
    BootHome();
    Play("wait 1\nabsent m_LeaderboardObj");
    EXPECT_THAT(Play("get UpdateOriginalScore"), ElementsAre(""));

    // 400000 seconds are about 4.6 days, past the marks for one and three days but short of seven.
    // The second restart must not report those two again.
    Play("restart 400000\noptions --set services.game=works\nwait 2\nexpect UpdateOriginalScore 1\nrestart\nwait 1");
    const ServiceLog log;
    EXPECT_EQ(log.Count("ActiveOneDay"), 1);
    EXPECT_EQ(log.Count("ActiveThreeDay"), 1);
    EXPECT_EQ(log.Count("ActiveSevenDay"), 0);
}

TEST_F(HomeScreensTest, SettingsLeadToTheLinksTheLanguagesAndTheTutorial)
{
    BootHome();
    Play(R"(tap m_SettingBtn
            wait 0.5
            tap m_MusicBtn
            expect MusicState 0
            tap m_TermBtn
            tap m_PrivacyBtn
            tap m_SubsBtn
            tap m_VolunteerBtn
            wait 0.5
            tap OkBtn
            wait 0.5
            tap m_LanguageBtn
            wait 0.5)");
    // The language list is open at this point, and none of its texts may be cut off.
    EXPECT_THAT(Screen::State(), HasSubstr(R"("clipped":[])"));
    Play(R"(tap m_GermanBtn/m_BtnImages
            wait 0.5
            absent LanguageDialog
            see DEUTSCH
            expect Language de
            tap m_ContactUSBtn
            wait 0.5
            tap m_SettingBtn
            wait 0.5
            tap m_TutorialsBtn
            wait 0.5)");
    // The expected addresses are worked out after the switch to German, although three links were
    // tapped before it, so they must not depend on the language.
    EXPECT_THAT(Browsed(), ElementsAre(InternationalizationDefine::TermsUrl(), InternationalizationDefine::PrivacyUrl(),
                                       InternationalizationDefine::SubscriptionManageUrl(), StartsWith("mailto:")));
    EXPECT_EQ(SceneController::Instance().CurrentScene(), GameScene::FirstGame);
}

TEST_F(HomeScreensTest, EachSwitchSaysAndKeepsItsNewState)
{
    const struct
    {
        const char* button;
        // A pointer to the getter, so that one loop can read the saved state of each switch.
        bool (PlayerDataModule::*state)() const;
        const char* on;
        const char* off;
    } switches[] = {
        {"m_MusicBtn", &PlayerDataModule::MusicState, "Music on", "Music off"},
        {"m_SoundBtn", &PlayerDataModule::SoundState, "Sound on", "Sound off"},
        {"m_AutoHintBtn", &PlayerDataModule::AutoHintState, "Auto hints on", "Auto hints off"},
        {"m_DragBtn", &PlayerDataModule::DragState, "Swipe to match on", "Swipe to match off"},
    };
    BootHome();
    const PlayerDataModule& player = PlayerDataModule::Instance();
    for (const char* dialog : {"SettingDialog", "PauseDialog"})
    {
        Play(Format("open Prefab/Dialog/{0}\nabsent m_VibrationBtn", dialog));
        // Two presses test both directions and leave the switch as it was for the next dialog.
        for (const auto& [button, state, on, off] : switches)
            for (int press = 0; press < 2; ++press)
            {
                const bool wasOn = (player.*state)();
                // The message must name the state after the press, hence the swap. The longer wait
                // keeps it apart from the message of the next press.
                Play(Format("tap {0}/{1}\nwait 0.2\nsee {2}\nwait 2.5", dialog, button, wasOn ? off : on));
                EXPECT_NE((player.*state)(), wasOn) << dialog << " " << button;
            }
        UIManager::Instance().CloseAllUI();
        Play("wait 0.5");
    }
}

TEST_F(HomeScreensTest, EachSubscriptionOfferLinksToThePolicyAndTheTerms)
{
    BootHome();
    const ServiceLog log;
    // The folder follows from the end of the name: SubscriptionPanel lies under Prefab/Panel and
    // ADFreePrivilegeDialog under Prefab/Dialog.
    for (const char* screen : {"ADFreePrivilegeDialog", "SubscriptionPanel"})
        Play(Format("open Prefab/{0}/{1}\ntap {1}/m_PrivacyBtn\ntap {1}/m_TermsBtn\ntap {1}/m_CloseBtn\nwait 1",
                    std::string_view(screen).ends_with("Panel") ? "Panel" : "Dialog", screen));
    const std::string privacy = InternationalizationDefine::PrivacyUrl();
    const std::string terms = InternationalizationDefine::TermsUrl();
    EXPECT_THAT(Browsed(), ElementsAre(privacy, terms, privacy, terms));
    for (const char* event : {"Click_ADFreePrivilege_Dialog_Privacy", "Click_ADFreePrivilege_Dialog_Terms",
                              "Click_Subscription_Panel_Privacy", "Click_Subscription_Panel_Terms"})
        EXPECT_EQ(log.Count(event), 1) << event;
}

TEST_F(HomeScreensTest, RatingFollowsAHeldPointerAndOnlyFiveStarsGoToTheStore)
{
    BootHome();
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // A mouse that only hovers gives no star, and without one there is nothing to submit.
    Play(R"(open Prefab/Dialog/RateDialog
            move 836 1150
            wait 0.1
            tap 540 1380
            wait 0.5
            tap RateDialog/m_CloseBtn
            wait 0.5
            expect AppRateNum 1)");
    EXPECT_FALSE(player.UserRatedApp());

    // Presses at the fifth star and drags back to a lower one. The star under the pointer at the
    // end counts, so this rating leads to a mail and not to the store.
    Play("open Prefab/Dialog/RateDialog\ndrag 836 1150 688 1150\ntap m_SubmitBtn\nwait 0.5");
    EXPECT_TRUE(player.UserRatedApp());
    Play("open Prefab/Dialog/RateDialog\ntap 836 1150\ntap m_SubmitBtn\nwait 0.5");
    // The mail comes from the dragged rating and the store page from the tap on five stars.
    EXPECT_THAT(Browsed(), ElementsAre(StartsWith("mailto:"), InternationalizationDefine::PlayStore()));
}

TEST_F(HomeScreensTest, AVideoGivesNothingToADialogThatWasSweptAway)
{
    BootHome("set PropHammerNum int 0");
    Play("open Prefab/Dialog/VideoPropDialog\ntap m_VideoBtn\nwait 0.5");
    // Closes the dialog while its video is still running, so the reward arrives with no dialog
    // left to take it.
    UIManager::Instance().CloseAllUI();
    Play("include setup/watch_video.play\nexpect PropHammerNum 0");
}

TEST_F(HomeScreensTest, PurchasesChangeTheOffersThatAreOpen)
{
    BootHome("set PropHammerNum int 0");
    Play("open Prefab/Dialog/DailySignInDialog\nsee +120");
    // Saved before the event is raised, because the open sign-in dialog reads the pass when it
    // hears of the purchase and doubles +120 to +240.
    PlayerDataModule::Instance().SetTenPassGetPass();
    EventManager::Instance().TriggerEvent(EventName::TENPASS_PURCHASE_SUCCESS);
    Play("see +240\nabsent m_TenPassBtn\nopen Prefab/Dialog/VideoPropDialog\ninclude setup/ad_free_subscriber.play");

    // Tells the open dialog that ads are gone. It must show the badge, drop its ad button and then
    // give the hammer without a video.
    EventManager::Instance().TriggerEvent(EventName::UpdateADFreePrivilege);
    const ::Ref<ADFreePrivilegeAni> badge = UIManager::Instance().GetComponentInChildren<ADFreePrivilegeAni>();
    ASSERT_TRUE(badge);
    Play("wait 3\nabsent m_SkipADBtn\nabsent m_ImgAD\ntap m_VideoBtn\nwait 1\nabsent SampleAd\nexpect PropHammerNum 1");
    // Back in its pool, and not destroyed with the dialog.
    EXPECT_TRUE(badge && !badge->IsActive());
}
