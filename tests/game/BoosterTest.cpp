/*
 * Takes a player with boosters unlocked to a level's start panel and follows a booster from stock,
 * video or shop into the level. The stock given to ReachStartPanel decides what the button does:
 * with some it spends one, with none it offers a video. Results are read from the saved level, the
 * stored count and the logged events.
 */
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "puzzle/rules/ArcadeCollectHistory.h"
#include "puzzle/saving/SavedLevel.h"
#include "sdk/ads/AdManager.h"
#include "support/GameTest.h"
#include "support/Services.h"

namespace
{
class BoosterTest : public GameTest
{
protected:
    void ReachStartPanel(int stock)
    {
        Play(Format("include goals/setup/boosters_unlocked.play\nset PropBoostNum int {0}", stock));
        Play("include goals/setup/to_start_panel.play");
    }
};

class EachBoosterTest : public BoosterTest, public testing::WithParamInterface<BoostPropType>
{
};

TEST_P(EachBoosterTest, IsOnTheSavedBoardWhenPlayBegins)
{
    ReachStartPanel(1);
    // Test mode replaces the reel's random draw with the booster under test.
    GameDefine::SetIsTestMode(true);
    GameDefine::SetDefaultBoostPropType(GetParam());
    Play("tap m_BoosterBtn\ninclude goals/setup/reel_spins.play\nexpect PropBoostNum 0");

    // The rules are rebuilt from what was stored, not taken from the live board, so the booster
    // must have been saved by the time play begins.
    const ArcadeLevel level = *SavedLevel::ReadRecord();
    EXPECT_EQ(ArcadeCollectHistory(level, SavedLevel::ReadHistory()).m_BoostPropType, GetParam());
    EXPECT_EQ(ServiceLog().Count(AnalyticsEvents::Click_EnterGame_Boost_Num), 1);
}

INSTANTIATE_TEST_SUITE_P(Boosters, EachBoosterTest,
                         testing::Values(BoostPropType::FiveBreak, BoostPropType::Rocket, BoostPropType::Airplane,
                                         BoostPropType::ObstacleBreak, BoostPropType::ElimCross),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

TEST_F(BoosterTest, AVideoThatEndsDuringTheFlightStartsNothingMore)
{
    ReachStartPanel(0);
    // The ad has not covered the screen yet when the panel is tapped.
    Play("wait 2\ntap m_BoosterBtn\nwait 0.1");
    // Raised on the button itself, so the click arrives whatever lies over the panel on screen.
    World::Instance().Scene().Find("m_CollectUI/m_PlayBtn")->GetComponent<Button>()->m_Clicked.Raise();
    Play("wait 0.1");
    // The video pays out after the panel has already sent the level off without a booster. That
    // choice stands, so no reel may follow and only the event for no booster is logged.
    Zorvane::AdManager::VideoCallback(true);
    Play("include goals/setup/no_reel.play");

    EXPECT_EQ(ServiceLog().Count(AnalyticsEvents::Click_EnterGame_No_Boost), 1);
    EXPECT_EQ(ServiceLog().Count(AnalyticsEvents::Click_EnterGame_Boost_Video), 0);
}

TEST_F(BoosterTest, BoostersThatArriveTurnTheVideoButtonIntoAStockButton)
{
    ReachStartPanel(0);
    // The boosters arrive while the panel is open, so the button must change in place. Using one
    // of the two leaves 1.
    PlayerDataModule::Instance().AddProp(PropType::Boost, 2, "Reward", "Shop");
    Play("see Use Booster\ntap m_BoosterBtn\nwait 0.1\nexpect PropBoostNum 1");
}
} // namespace
