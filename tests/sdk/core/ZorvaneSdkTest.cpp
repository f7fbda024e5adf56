/*
 * Runs the whole SDK start against local services and then uses its features, to show which
 * failures stop the chain and which do not. StartSdk starts the SDK and lets time pass,
 * m_Completions tells whether the chain reached its end, and the service logs tell what was sent
 * and in which order. Tests that loop over cases reopen the game for each one, so that each case
 * is a new run.
 */
#include "engine/core/Files.h"
#include "sdk/SdkTest.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/AppManager.h"
#include "sdk/core/EventManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/PrivacyManager.h"
#include "sdk/core/RateReviewManager.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvLogger.h"
#include "sdk/core/ZorvaneSettings.h"
#include "services/RemoteConfigService.h"

namespace Zorvane
{
namespace
{
class SdkStart : public SdkTest
{
protected:
    // Touches ads, analytics, purchases, upgrade, feedback and rating in turn, so that a service
    // in a bad state is met by each caller. The four ad formats make the four impressions that a
    // test below counts. The final seconds give late answers time to arrive.
    static void UseEverything()
    {
        for (const char* format : {"INTER", "REWARDED", "APPOPEN", "BANNER"})
            EventManager::HandleAdRevenuePaidEvent({.format = format, .revenue = 0.02});
        EventManager::RewardedAdsCacheMax();
        AnalyticsManager::LevelComplete();
        AnalyticsManager::SendException("survived");
        ZorvEventHandler::PurchaseTrackEvent(1.99, "USD", "order");
        AppManager::ShowAppUpgradeFlow();
        AppManager::GetDistributionAppInfos();
        StatusManager::Feedback();
        RateReviewManager::SetRated(RateResult::FullStar, 10, false);
        RunSeconds(6);
    }
};

TEST_F(SdkStart, AFreshInstallRunsToTheEndAndReportsInOrder)
{
    // The default must be subscribed before Initialization gathers the defaults, or the completion
    // below would read the fallback 0.
    ZorvEventHandler::OnDefaultRemoteConfigEvent().Subscribe(&m_Game, [](ValueMap& map) { map.Set("lives", 5); });
    AnalyticsManager::SendEvent("before_start");
    FirebaseRemoteConfig::Initialization();
    ZorvaneSdk::Initialize(false, [this] {
        ++m_Completions;
        EXPECT_TRUE(PrivacyManager::CanRequestAds());
        EXPECT_TRUE(PrivacyManager::HasUserConsent());
        EXPECT_EQ(FirebaseRemoteConfig::GetLongValue("lives", 0), 5);
    });
    AnalyticsManager::SendEvent("while_starting");
    EXPECT_EQ(m_Completions, 0);
    // A start is already under way here, and the completion count must still end at 1.
    StartSdk();

    EXPECT_EQ(m_Completions, 1);
    EXPECT_EQ(ServiceLog().EventNames(),
              (Names{"before_start", "while_starting", "gg_active_days_1", "gg_consecutive_active_days_1",
                     "analytic_referrer", "af_attribution"}));
    // Analytics was ready before the social network: it alone was sent the waiting events, and it missed none since.
    EXPECT_EQ(ServiceLog("social").EventNames(),
              (Names{"gg_active_days_1", "gg_consecutive_active_days_1", "analytic_referrer", "af_attribution"}));
}

TEST_F(SdkStart, OnlyAnalyticsAndConsentCanHoldTheChainUp)
{
    for (const std::string service :
         {"analytics", "social", "attribution", "crash_reports", "remote_config", "consent", "install"})
    {
        for (const char* state : {"fails", "silent"})
        {
            // Consent given in an earlier pass would let the chain end without the service, so
            // each pass begins with an empty store.
            Store::DeleteAll();
            Reopen(Clock::Now());
            Settings::Set("services." + service, state);
            // The browser, which cannot be silent, fails with the install service.
            Settings::Set("browser.fails", service == "install");
            StartSdk();
            UseEverything();
            EXPECT_EQ(m_Completions, service != "analytics" && service != "consent") << service << ' ' << state;
            // Impressions do not wait for the chain: with consent held up all four are still
            // logged, and only a missing analytics service loses them.
            EXPECT_EQ(ServiceLog().Count("ad_impression"), service == "analytics" ? 0 : 4) << service << ' ' << state;
        }
    }
}

TEST_F(SdkStart, GarbageInARemoteValueDoesNoHarmAndCanBeReplaced)
{
    StartSdk();
    // The keys come from the service itself, so a key added later is tested too. An empty list
    // would let the loops pass without checking anything.
    const Names keys = Provided<RemoteConfigService>().Keys();
    ASSERT_FALSE(keys.empty());
    // The texts cover malformed JSON, a null, arrays with unfit elements, an empty object and an
    // integer below the 64-bit range.
    for (const char* garbage : {"{oops", "null", "[null,7]", "[{}]", "{}", "-99999999999999999999"})
    {
        for (const std::string& key : keys)
        {
            // The store is kept here, so each run starts with the garbage of the one before and
            // must be able to replace it.
            Reopen(Clock::Now().AddDays(1));
            Settings::Set("remote_config.values", Json::Object({{key, garbage}}));
            StartSdk();
            UseEverything();
            EXPECT_EQ(m_Completions, 1) << key << ' ' << garbage;
            EXPECT_EQ(FirebaseRemoteConfig::GetStringValue(key), garbage) << key;
        }
    }
}

TEST_F(SdkStart, WithoutItsSettingsItStartsAllButAttribution)
{
    for (const char* key :
         {"ads.interstitial_unit", "ads.rewarded_unit", "ads.banner_unit", "ads.app_open_unit", "ads.bidder_app_id",
          "ads.bidder_banner_slot", "ads.floor_list", "attribution.dev_key", "attribution.app_id"})
        Settings::Set(key, "");
    // Without the settings the nullable getter gives null, while Instance still gives one lasting
    // object with empty fields, so its callers need no check.
    EXPECT_EQ(ZorvaneSettings::NullableInstance(), nullptr);
    EXPECT_EQ(&ZorvaneSettings::Instance(), &ZorvaneSettings::Instance());
    EXPECT_EQ(ZorvaneSettings::Instance().AndroidRewardedAdUnitId, "");

    StartSdk();
    UseEverything();
    EXPECT_EQ(m_Completions, 1);
    EXPECT_EQ(ServiceLog().Count("af_attribution"), 0);
    // The attribution service is not called at all, yet the chain completes.
    EXPECT_TRUE(ServiceLog("attribution").Entries().empty());
}

TEST_F(SdkStart, ItLogsOnlyInDebugModeAndNeverTheAttributionKey)
{
    // The stored verbose flag alone opens nothing: until a start in debug mode the logger stays
    // mute, even for errors.
    Store::SetInt(ZorvLogger::KeyVerboseLoggingEnabled, 2);
    ZorvLogger::LogError("unheard");
    EXPECT_EQ(TimesLogged("ZVLog"), 0);

    Log::Open(Paths::DataFolder(), Log::Output::File);
    StartSdk(true);
    const std::string log = Files::Read(Paths::InDataFolder("moonsum.log")).value();
    EXPECT_NE(log.find("[ZVLog] [ZorvaneSdk] SDK Initialize Start \n"), std::string::npos);
    // The attribution service's own records are searched as well as the log, since the key could
    // show up in either.
    const std::string allText = log + Files::Read(Paths::InDataFolder("logs/attribution.jsonl")).value();
    EXPECT_EQ(allText.find(Settings::Text("attribution.dev_key")), std::string::npos);
}
} // namespace
} // namespace Zorvane
