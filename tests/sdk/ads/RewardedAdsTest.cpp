/*
 * Runs four ways of loading rewarded videos against a local ad service and checks what they
 * request, show, report and pay out. A test picks the strategy through remote values, starts the
 * ads, then shows videos and watches them or closes them early. What happened is read from the
 * outcomes handed to the caller, the logs of the services and the values in the store. Tests that
 * loop over strategies or settings begin each pass with NewInstall, because outcomes and stored
 * counts would otherwise add up from one pass to the next.
 */
#include "sdk/ads/AdsTest.h"

#include "services/AdService.h"
#include "services/LocalAdService.h"
#include "services/ads/AdMarket.h"

using namespace Zorvane;

class RewardedStrategies : public AdsTest
{
protected:
    struct Strategy
    {
        const char* version;
        Remote remote;
        // Floors in the order of their requests. The second number counts the requests of a climb,
        // and the first goes up when a climb starts afresh. The text is compared whole, so the
        // separator counts too: a dash for csv1 and csv3, an underscore for csv7 and csv8.
        const char* requests;
        const char* bestFloor;
    };

    // With no remote values at all csv3 runs. The csv1 row also sets the number 7, which shows
    // that the single-ad switch wins over it.
    const Strategy m_Strategies[4] = {
        {"csv1", {{"ads_single_rewarded_test", true}, {"rewarded_ad_cs_config", 7}}, "base:0-0", "base"},
        {"csv3", {}, "base:0-0 4:0-1", "4"},
        {"csv7", {{"rewarded_ad_cs_config", 7}}, "base:0_0 4:0_1 6:0_2 8:0_3", "8"},
        {"csv8", {{"rewarded_ad_cs_config", 8}}, "base:0_0 4:0_1 6:0_2 8:0_3", "8"},
    };
};

TEST_F(RewardedStrategies, EachLoadsComesToRestAndShowsItsBestAd)
{
    for (const auto& [version, remote, requests, bestFloor] : m_Strategies)
    {
        SCOPED_TRACE(version);
        NewInstall();
        StartAds(remote, {}, 60);
        EXPECT_EQ(UserProperty("rewarded_ad_version"), version);
        EXPECT_EQ(Requests("REWARDED"), requests);

        // Read before the video is shown, so that a request made because of the show cannot take
        // its place. The result must carry the key of the newest load, which is the one with the
        // best floor.
        const std::string lastKey = Events("ad_request", "REWARDED").back()["request_key"].AsString();
        ASSERT_TRUE(ShowVideo());
        WatchVideo();
        EXPECT_EQ(m_Outcomes, Outcomes{true});
        EXPECT_EQ(Results("REWARDED"), Names{"Success"});
        const Json result = ServiceLog().Params("ad_result");
        EXPECT_EQ(FloorOf(result["ad_unit_id"].AsString()), bestFloor);
        EXPECT_EQ(result["request_key"].AsString(), lastKey);
        EXPECT_EQ(result["ad_reward"].AsString(), R"({"Coin":40})");
        EXPECT_NEAR(ServiceLog().Params("reward_ad_over")["impression_time"].AsInt(), 5200, 100);

        const std::vector<Json> impressions = Events("ad_impression", "REWARDED");
        ASSERT_EQ(impressions.size(), 1u);
        EXPECT_GT(impressions[0]["value"].AsFloat(), 0.003f);
        // The history holds one video after a new install, so its revenue must equal that of the
        // single impression. These keys are filled under all four strategies, whatever their
        // ending says.
        EXPECT_FLOAT_EQ(Store::GetFloat("history_rewards_revenue_csv3"), impressions[0]["value"].AsFloat());
        EXPECT_EQ(Store::GetInt("history_rewards_count_csv3"), 1);
        EXPECT_EQ(Store::GetInt("ZorvaneRewardedVideos"), 1);
    }
}

TEST_F(RewardedStrategies, NoneRewardsAVideoThatWasBrokenOffOrNeverShown)
{
    for (const Strategy& strategy : m_Strategies)
    {
        SCOPED_TRACE(strategy.version);
        NewInstall();
        StartAds(strategy.remote);

        // So late that the video would end while its panel fades.
        ASSERT_TRUE(ShowVideo());
        CloseAdAfter(4.9f);

        // The ad loaded earlier is still ready, so ShowVideo accepts the call. The display itself
        // then fails, and the second outcome arrives only while time runs on.
        Settings::Set("services.ads", "fails");
        ASSERT_TRUE(ShowVideo());
        EXPECT_EQ(m_Outcomes.size(), 1u) << "never answered inside the call";
        RunSeconds(6);
        EXPECT_EQ(m_Outcomes, (Outcomes{false, false}));
        EXPECT_EQ(Results("REWARDED"), (Names{"Break", "Failed"}));
        EXPECT_EQ(Store::GetInt("ZorvaneRewardedVideos"), 0);
        EXPECT_FALSE(AdManager::IsAdShown());
    }
}

TEST_F(RewardedStrategies, EachBacksOffWithoutFillsAndThenNeverRunsDry)
{
    for (const Strategy& strategy : m_Strategies)
    {
        SCOPED_TRACE(strategy.version);
        NewInstall();
        Settings::Set("services.ads", "fails");
        // Waits of 2, 4, 8, 16, 32, 64 and 64 seconds.
        StartAds(strategy.remote, {}, 200);
        // The first request and seven retries make eight failures. The last retry comes after 2 +
        // 4 + 8 + 16 + 32 + 64 + 64 = 190 seconds, inside the 200 of this run.
        EXPECT_EQ(Events("ad_request_failed", "REWARDED").size(), 8u);
        EXPECT_FALSE(ShowVideo());
        EXPECT_EQ(Results("REWARDED"), Names{"NoAd"});

        Settings::Set("services.ads", "works");
        // One second more than the longest wait, so a retry is sure to fall into the time when the
        // service works again.
        RunSeconds(65);
        // The refused show reported NoAd and returned false. It must not be answered later, when
        // ads have become available.
        EXPECT_TRUE(m_Outcomes.empty());
        for (int i = 0; i < 8; ++i)
        {
            ASSERT_TRUE(ShowVideo()) << i;
            WatchVideo();
        }
        EXPECT_EQ(m_Outcomes, Outcomes(8, true));
    }
}

TEST_F(RewardedStrategies, TheRemoteValuesShapeTheClimb)
{
    // The floors above the base start with 4, 6, 8 and 10, and the sixth is 20. Step 2 takes the
    // second, fourth and sixth of them, step 3 the third and sixth. Steps of 0 and -3 climb one
    // floor at a time, as if no step were set.
    const struct
    {
        int version;
        const char* key;
        Json value;
        const char* requests;
    } cases[] = {
        {7, "rewarded_ad_request_step", 2, "base:0_0 6:0_1 10:0_2 20:0_3"},
        {8, "rewarded_ad_request_step", 3, "base:0_0 8:0_1 20:0_2"},
        {7, "rewarded_ad_request_step", 0, "base:0_0 4:0_1 6:0_2 8:0_3"},
        {7, "rewarded_ad_request_step", -3, "base:0_0 4:0_1 6:0_2 8:0_3"},
        {7, "rewarded_ad_cache_max", 2, "base:0_0 4:0_1"},
        // Too few are ready after the failed climb, so it starts afresh from the best fill.
        {7, "rewarded_ad_request_step", 6, "base:0_0 20:0_1 2:1_0 20:1_1"},
        {7, "ads_config_info", "{}", "base:0_0"},
    };
    for (const auto& [version, key, value, requests] : cases)
    {
        NewInstall();
        StartAds({{"rewarded_ad_cs_config", version}, {key, value}});
        EXPECT_EQ(Requests("REWARDED"), requests) << version << key << value.Dump();
    }
}

TEST_F(RewardedStrategies, Csv3ReachesAboveWhatVideosHavePaidSoFar)
{
    // Ten videos that paid 0.09 make 0.009 each, or 9 for a thousand. The floor requested after
    // the base is therefore 10, where an empty history gives 4. Both values must be stored before
    // the ads start.
    Store::SetFloat("history_rewards_revenue_csv3", 0.09f);
    Store::SetInt("history_rewards_count_csv3", 10);
    StartAds();
    EXPECT_EQ(Requests("REWARDED"), "base:0-0 10:0-1");
}

TEST_F(RewardedStrategies, ARewardAfterTheCloseIsCountedButNotGiven)
{
    StartAds();
    ShowVideo();
    CloseAdAfter(1);
    // Raised by hand after the panel has closed. It adds to the stored count, but it must neither
    // change the first outcome nor pass over to the next video, which is also closed early.
    Provided<AdService>().Events(AdKind::REWARDED).m_RewardReceived.Raise({});
    ShowVideo();
    CloseAdAfter(1);
    EXPECT_EQ(m_Outcomes, (Outcomes{false, false}));
    EXPECT_EQ(Store::GetInt("ZorvaneRewardedVideos"), 1);
}

TEST_F(RewardedStrategies, AUnitGetsOneHeaderBidAndLoadsEvenIfThatFails)
{
    // Only the first element names its type. The loop deduces the list from it, and the bare
    // braces after it are converted to the same pair.
    for (const auto& [state, key] : {std::pair{"works", "bid_response"}, {"fails", "bid_error"}})
    {
        NewInstall();
        ServiceLog("ads").Clear();
        Settings::Set("services.ad_bidding", state);
        AdSdkConfig config;
        config.SetRemovedAds(true);
        config.SetAmazonRewardedAdId("slot");
        StartAds({{"ads_single_rewarded_test", true}}, config);
        ShowVideo();
        WatchVideo();
        // One video has been watched and another is ready, so the single unit was loaded more than
        // once. The one logged parameter shows that only one of those loads waited for a bid.
        EXPECT_TRUE(AdManager::IsRewardAdReady());
        EXPECT_EQ(ServiceLog("ads").Count("local_extra_parameter"), 1);
        EXPECT_TRUE(ServiceLog("ads").Params("local_extra_parameter").Has(key));
    }
}

// A mediation that knows nothing of the floors' ads but that they are ready.
class FloorsWithoutInformation : public LocalAdService
{
public:
    FloorsWithoutInformation() : LocalAdService(std::make_shared<AdMarket>(AdDefine::defaultAdConfig())) {}

    // Only the information is withheld. Loading, readiness and showing stay as inherited, so a
    // floor can be ready while nothing is known of its value.
    std::optional<MediatedAd> AdInfo(AdKind kind, const std::string& unitId) const override
    {
        return unitId == AdDefine::RewardedUnitId() ? LocalAdService::AdInfo(kind, unitId) : std::nullopt;
    }
};

TEST_F(RewardedStrategies, OnlyUnknownFloorsLeftStillMakeAVideo)
{
    for (const int version : {7, 8})
    {
        SCOPED_TRACE(version);
        NewInstall();
        Provide<AdService>(std::make_unique<FloorsWithoutInformation>());
        StartAds({{"rewarded_ad_cs_config", version}});

        // The base unit is taken first, and three floors are enough not to load it again.
        ASSERT_TRUE(ShowVideo());
        WatchVideo();
        // Makes sure that only floors without information are left, or the second video would
        // prove nothing.
        ASSERT_FALSE(Provided<AdService>().IsReady(AdKind::REWARDED, AdDefine::RewardedUnitId()));

        ASSERT_TRUE(ShowVideo());
        WatchVideo();
        EXPECT_EQ(m_Outcomes, (Outcomes{true, true}));
        // Two shows have been logged and the later one is read here. Among the unknown floors the
        // highest is taken.
        EXPECT_EQ(FloorOf(ServiceLog("ads").Params("show")["unit"].AsString()), "8");
    }
}
