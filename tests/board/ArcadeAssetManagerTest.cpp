/*
 * Checks how the shared manager hands out board views and answers for a level. Views are taken,
 * returned and taken again to see that they are reused in a clean state, and time is run so that a
 * delayed call or a particle left behind would show. The level is known to the manager only while
 * it exists, which the last test ends on purpose.
 */
#include "board/ArcadeAssetManager.h"

#include "board/effects/StoneAni.h"
#include "engine/render/particles/Particles.h"
#include "support/DrawnBoard.h"
#include "support/SceneTest.h"

using ArcadeAssetManagerTest = SceneTest;

TEST_F(ArcadeAssetManagerTest, MakesViewsOnlyForALevelOrOnDemand)
{
    ArcadeAssetManager& assets = ArcadeAssetManager::Instance();
    const auto views = [&] { return assets.GetComponentsInChildren<PooledView>().size(); };
    const size_t templates = views();
    // One request to a pool without views adds four. The view is returned before counting, because
    // only views below the manager are counted.
    assets.RecycleStoneAni(&assets.UseStoneAni(&Scene()));
    EXPECT_EQ(views(), templates + 4);

    const auto level = DrawnBoard("1 9").Start();
    assets.SetCurrentLevel(level.get());
    EXPECT_GT(views(), templates + 40);
}

TEST_F(ArcadeAssetManagerTest, ARecycledViewComesBackOnceAndAtRest)
{
    ArcadeAssetManager& assets = ArcadeAssetManager::Instance();
    StoneAni& stone = assets.UseStoneAni(&Scene());
    bool wasCalled = false;
    // Still pending when the view is returned. It would fire after 0.1 s, so the wait of 0.2 s
    // below shows that recycling has dropped it.
    stone.Invoke(0.1, [&] { wasCalled = true; });
    assets.RecycleStoneAni(&stone);
    // Returned twice on purpose: if the pool listed the view twice, the second request below would
    // hand out the same view again.
    assets.RecycleStoneAni(&stone);

    EXPECT_EQ(&assets.UseStoneAni(&Scene()), &stone);
    EXPECT_NE(&assets.UseStoneAni(&Scene()), &stone);
    RunSeconds(0.2f);
    EXPECT_FALSE(wasCalled);
}

TEST_F(ArcadeAssetManagerTest, ParticlesEndInTimeAndReturnWhateverBecomesOfTheirCell)
{
    ArcadeAssetManager& assets = ArcadeAssetManager::Instance();
    Node& hidden = Scene().AddChild("Hidden");
    Node& destroyed = Scene().AddChild("Destroyed");
    assets.UsePairParticle(&hidden);
    assets.UseLineParticle(&hidden);
    assets.UsePairParticle(&destroyed);
    for (const Particles* particles : hidden.GetComponentsInChildren<Particles>())
        EXPECT_LE(particles->Duration(), 0.5f);

    // One parent stops being active and the other goes away together with its particle. After 0.6
    // s, longer than the 0.5 s limit checked above, the inactive parent must be empty all the
    // same.
    hidden.SetActive(false);
    destroyed.DestroyNode();
    RunSeconds(0.6f);
    EXPECT_EQ(hidden.ChildCount(), 0);
}

TEST_F(ArcadeAssetManagerTest, AnswersForItsLevelAsLongAsThatLives)
{
    ArcadeAssetManager& assets = ArcadeAssetManager::Instance();
    auto level = DrawnBoard("Y3 1* 2 8").Start();
    assets.SetCurrentLevel(level.get());
    EXPECT_NE(assets.GetPlanetBody({0, 0}), nullptr);
    EXPECT_EQ(assets.GetPlanetBody({0, 1}), nullptr);
    EXPECT_EQ(assets.GetFireFlyRemainPairNum(FireFlyType::Common), 5);
    EXPECT_EQ(assets.GetFireFlyRemainPairNum(FireFlyType::Ice), 0);

    // The manager is not told that the level has gone, yet it must answer null and zero from here
    // on.
    level.reset();
    EXPECT_EQ(assets.GetPlanetBody({0, 0}), nullptr);
    EXPECT_EQ(assets.GetFireFlyRemainPairNum(FireFlyType::Common), 0);
    EXPECT_EQ(assets.GetButterflyRemainNum(), 0);
}
