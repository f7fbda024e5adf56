/*
 * Checks when the upgrade and rating prompts appear, by counting the events that ask the game to
 * show them. Levels are passed in as arguments and days pass by moving the clock, so nothing has
 * to be played or waited for.
 */
#include "sdk/SdkTest.h"
#include "sdk/core/AppManager.h"
#include "sdk/core/RateReviewManager.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "services/LocalBrowser.h"

namespace Zorvane
{
namespace
{
class AppPrompts : public SdkTest
{
protected:
    AppPrompts()
    {
        // Both prompts raise the same counter, which is enough because a test asks for only one
        // kind.
        ZorvEventHandler::OnShowAppUpgradeFlowEvent().Subscribe(&m_Game, [this] { ++m_Prompts; });
        ZorvEventHandler::OnShowRateReviewFlowEvent().Subscribe(&m_Game, [this] { ++m_Prompts; });
        StatusManager::SessionStart();
    }

    bool AsksForRating(int level, bool skipFirstLevel = false)
    {
        RateReviewManager::ShowRateReviewFlow(level, skipFirstLevel);
        // Resets the counter, so each call is judged by its own prompt alone.
        return std::exchange(m_Prompts, 0) > 0;
    }

    static void SkipDays(int days) { Clock::SetNow(Clock::Now().AddDays(days)); }

    int m_Prompts = 0;
};

TEST_F(AppPrompts, AnOptionalUpgradeIsOfferedOnceAndAMandatoryOneAlways)
{
    // The third row shows that force alone is not enough: version code 1 is not newer than the
    // installed one. Codes 2 and 3 are, and the forced one answers both calls.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"[1]", 0},
        {R"({"androidVersionCode":1,"isForce":true})", 0},
        {R"({"androidVersionCode":2})", 1},
        {R"({"androidVersionCode":3,"isForce":true})", 2},
    };
    for (const auto& [config, prompts] : cases)
    {
        SetRemoteValue("app_upgrade_config", config);
        AppManager::ShowAppUpgradeFlow();
        AppManager::ShowAppUpgradeFlow();
        EXPECT_EQ(std::exchange(m_Prompts, 0), prompts) << config;
    }
}

TEST_F(AppPrompts, EachSkippedRatingWaitsForMoreLevelsAndDays)
{
    // With the flag set, the first call is held back and the same call made again goes through.
    EXPECT_FALSE(AsksForRating(6, true));
    EXPECT_TRUE(AsksForRating(6, true));
    EXPECT_FALSE(AsksForRating(5));

    SkipDays(2);
    // Skipped at level 10. Two days later level 40 is still too early. After three days level 39
    // is refused, being 29 levels on, and level 40 is accepted.
    RateReviewManager::SetRated(RateResult::Skip, 10, false);
    SkipDays(2);
    EXPECT_FALSE(AsksForRating(40));
    SkipDays(1);
    EXPECT_FALSE(AsksForRating(39));
    EXPECT_TRUE(AsksForRating(40));

    RateReviewManager::SetRated(RateResult::Skip, 40, false);
    // The third skip in all. From here on neither days nor levels bring the prompt back.
    RateReviewManager::SetRated(RateResult::Skip, 40, false);
    SkipDays(100);
    EXPECT_FALSE(AsksForRating(1000));
}

TEST_F(AppPrompts, FullStarsOpenTheStoreAndEndThePrompts)
{
    RateReviewManager::SetRated(RateResult::FullStar, 6, true);
    // The local browser records addresses instead of opening them. If another browser were
    // provided, this cast would throw.
    EXPECT_EQ(dynamic_cast<LocalBrowser&>(Provided<Browser>()).Recorded(),
              Names{"https://example.org/store/apps/details?id=org.example.moonsum"});
    EXPECT_FALSE(AsksForRating(1000));
}
} // namespace
} // namespace Zorvane
