/*
 * Checks advertising inside the booted game, where play scripts do the waiting, watching and
 * closing that a player would. The tests mix direct calls to the manager with scripts, and each
 * script must end before the next call because it is what moves the game on.
 */
#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "sdk/ads/AdManager.h"
#include "services/AdService.h"
#include "support/GameTest.h"

using namespace Zorvane;

class AdsInGame : public GameTest
{
protected:
    // The five seconds after consent give the ads time to start and load before a test asks for
    // one.
    void SetUp() override { Play("include setup/consented.play\nwait 5"); }

    bool ShowVideo()
    {
        return AdManager::ShowRewardedAd("Revive", {}, {},
                                         {&m_Screen, [this](bool watched) { m_Outcomes.push_back(watched); }});
    }

    Owner m_Screen;
    std::vector<bool> m_Outcomes;
};

TEST_F(AdsInGame, TheBootedGameHasAdsThatScriptsCanWatchAndClose)
{
    ASSERT_TRUE(ShowVideo());
    Play("include setup/watch_video.play");
    ASSERT_TRUE(ShowVideo());
    Play("include setup/break_off_video.play");
    // A video broken off reports false, so the caller hears of it either way.
    EXPECT_EQ(m_Outcomes, (std::vector{true, false}));

    ASSERT_TRUE(AdManager::ShowInterstitial("Complete"));
    Play("include setup/close_interstitial.play");
    EXPECT_FALSE(World::Instance().IsPaused());
}

TEST_F(AdsInGame, TheDebuggingViewFollowsTheMarket)
{
    Provided<AdService>().ShowMediationDebugger();
    Play("wait 0.1\nsee INTER, floor $15\nsee $12.00 eCPM");
    Settings::Set("ads.market_price", 30.0);
    Play("wait 1\nsee $30.00 eCPM\ntap MediationDebugger/m_CloseBtn\nwait 0.1\nabsent MediationDebugger");
}

// A fixture of its own, because the level has to be set up by script before play starts, without
// the wait of AdsInGame.
class BannerInGame : public GameTest
{
};

TEST_F(BannerInGame, TheBannerFitsTheStripUnderThePuzzle)
{
    Play("include setup/consented.play\ninclude setup/past_level_15.play\nplay 0\nwait 3");
    const Node& root = World::Instance().Root();
    const Node* banner = root.Find("SampleBanner/m_BannerBtn");
    const Node* props = root.Find("m_BottomUI");
    ASSERT_TRUE(banner && banner->IsActive() && props);
    // The canvas has its origin in the middle.
    const Vec2 canvas = World::Instance().CanvasSize();
    const Rect strip = banner->CanvasBounds();
    EXPECT_LE(strip.max.y, props->CanvasBounds().min.y);
    // With the origin in the middle, the lower edge lies at minus half the height: -960 on a
    // canvas 1920 high.
    EXPECT_GE(strip.min.y, -canvas.y / 2);
    EXPECT_LE(strip.Size().x, canvas.x);
}
