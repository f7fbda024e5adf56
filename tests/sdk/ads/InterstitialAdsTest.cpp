/*
 * Checks the interstitial strategies against one table of expected load sequences, first on the
 * local market and then with the test answering in place of the ads manager. Each pass makes a new
 * install, starts the ads with the strategy's remote values and compares the requests logged as
 * floor and type. The scripted tests send load, revenue and close events by hand, which allows
 * answers and orders that the local market would not give. The last two tests cover the stored
 * revenue history on its own.
 */
#include "sdk/ads/AdsTest.h"

#include "sdk/ads/AdConst.h"
#include "sdk/ads/RevenueHistory.h"
#include "services/LocalAdsManager.h"
#include "services/ads/AdMarket.h"

using namespace Zorvane;
using namespace AdsManagerEvent;

class InterstitialStrategies : public AdsTest
{
protected:
    // One strategy: the version it reports, the remote values that select it, and the loads it
    // asks for in the normal market. An entry such as "10:1_0" is a request of type 1_0 for the
    // unit with floor 10.
    struct Strategy
    {
        const char* version;
        Remote remote;
        const char* requests;
        // In a market that pays for no floor.
        const char* poorRequests;
    };

    // The waterfalls come first.
    const Strategy m_Strategies[4] = {
        {"csv7",
         {},
         "base:0_0 4:0_1 6:0_2 8:0_3 10:0_4 15:0_5 10:1_0 15:1_1",
         "base:0_0 4:0_1 2:1_0 base:2_0 4:2_1 2:1_0 base:2_0 4:2_1"},
        {"csv7.2",
         {{"interstitial_logic_config", 2}},
         "base:10-0 base:10-0 2:1_0 base:10-0 4:1_1 6:1_2 8:1_3 10:1_4 15:1_5 10:1_0 15:1_1",
         "base:10-0 base:10-0 2:1_0 base:10-0 4:1_1 2:1_0 4:1_1"},
        {"csv7.3",
         {{"interstitial_logic_config", 3}},
         "base:0_0 4:0_1 6:0_2 8:0_3 10:0_4 15:0_5 10:1_0 15:1_1",
         "base:0_0 4:0_1 2:1_0 4:1_1"},
        {"csv1", {{"ads_single_interstitial_test", true}}, "base:2-0", "base:2-0"},
    };
    // The span points into m_Strategies itself, so tests can recognise a strategy by its address.
    // Loops must therefore take it by reference, and the order of the table matters: index 2 is
    // csv7.3 and index 3 is csv1.
    const std::span<const Strategy> m_Waterfalls{m_Strategies, 3};
};

TEST_F(InterstitialStrategies, EachLoadsComesToRestAndShowsItsBestAd)
{
    for (const Strategy& strategy : m_Strategies)
    {
        SCOPED_TRACE(strategy.version);
        NewInstall();
        StartAds(strategy.remote, {}, 60);
        EXPECT_EQ(UserProperty("interstitial_ad_version"), strategy.version);
        EXPECT_EQ(Requests("INTER"), strategy.requests);

        // The version and the first loads are read before this, since both come from the log.
        // Afterwards the log holds the show and the loads that replace the ad.
        ServiceLog().Clear();
        ASSERT_TRUE(ShowInterstitial());
        EXPECT_EQ(ServiceLog().EventNames(), (Names{"ad_show", "interstitial_ad_trigger", "interstitial_ad_show"}));
        RunSeconds(1);
        EXPECT_TRUE(AdManager::IsAdShown());
        CloseAdAfter(0);
        EXPECT_FALSE(AdManager::IsAdShown());
        EXPECT_EQ(m_Dismissals, 1);
        EXPECT_EQ(Results("INTER"), Names{"Success"});

        const std::vector<Json> impressions = Events("ad_impression", "INTER");
        ASSERT_EQ(impressions.size(), 1u);
        // Floors are dollars per thousand, the value is per impression: the waterfalls reach floor
        // 10, hence more than 10 / 1000 = 0.01. The single unit has no floor to guarantee that
        // much.
        EXPECT_GT(impressions[0]["value"].AsDouble(), &strategy == &m_Strategies[3] ? 0.003 : 0.01);
        EXPECT_EQ(impressions[0]["request_key"], ServiceLog().Params("interstitial_ad_show")["request_key"]);
        EXPECT_NE(Requests("INTER"), "") << "the ad is replaced";
    }
}

TEST_F(InterstitialStrategies, EachFallsBackOnTheBaseUnitInAPoorMarket)
{
    for (const Strategy& strategy : m_Strategies)
    {
        SCOPED_TRACE(strategy.version);
        NewInstall();
        // The price is set before the start, so no floor is ever filled, and an ad must still be
        // ready from the base unit.
        Settings::Set("ads.market_price", 0.0);
        StartAds(strategy.remote, {}, 4.5f);
        EXPECT_EQ(Requests("INTER"), strategy.poorRequests);
        EXPECT_TRUE(ShowInterstitial());
    }
}

TEST_F(InterstitialStrategies, EachBacksOffWithoutFillsAndSurvivesADisplayFailure)
{
    for (const Strategy& strategy : m_Strategies)
    {
        SCOPED_TRACE(strategy.version);
        NewInstall();
        Settings::Set("services.ads", "fails");
        // Waits of 2, 4, 8, 16, 32 and 64 seconds; in csv7.3 of no more than 16.
        StartAds(strategy.remote, {}, 140);
        // With doubling waits the loads fall at 0, 2, 6, 14, 30, 62 and 126 seconds, 7 within the
        // 140. With waits of at most 16 they go on from 30 at 46, 62, 78, 94, 110 and 126, which
        // makes 11.
        EXPECT_EQ(Events("ad_request_failed", "INTER").size(), &strategy == &m_Strategies[2] ? 11u : 7u);
        EXPECT_FALSE(ShowInterstitial());

        Settings::Set("services.ads", "works");
        // Longer than the longest wait of 64 seconds, so a retry is certain to fall into the
        // working time.
        RunSeconds(70);
        Settings::Set("services.ads", "fails");
        // The ad is loaded, so the call succeeds and only the display fails. The dismiss handler
        // still has to run, or the caller would wait for ever.
        ASSERT_TRUE(ShowInterstitial());
        RunSeconds(1);
        EXPECT_EQ(m_Dismissals, 1);

        Settings::Set("services.ads", "works");
        RunSeconds(10);
        ASSERT_TRUE(ShowInterstitial("Complete", 1.5f));
        // At 1.4 seconds the delay of 1.5 has not passed; half a second later the ad is up and can
        // be closed.
        RunSeconds(1.4f);
        EXPECT_FALSE(Showing("SampleAd"));
        CloseAdAfter(0.5f);
        EXPECT_EQ(m_Dismissals, 2);
        EXPECT_EQ(Results("INTER"), (Names{"NoAd", "Failed", "Success"}));
    }
}

TEST_F(InterstitialStrategies, AdsExpireAfterHalfAnHourAndAreReplaced)
{
    for (const Strategy& strategy : m_Waterfalls)
    {
        SCOPED_TRACE(strategy.version);
        NewInstall();
        ServiceLog("ads").Clear();
        StartAds(strategy.remote);
        const int fills = static_cast<int>(Events("ad_filled", "INTER").size());

        // With the ten seconds of StartAds this makes 1500, and the next 300 lead up to the half
        // hour counted from the start. The fills came a little later than that, so none has
        // expired yet.
        Clock::Skip(1490);
        RunSeconds(300);
        EXPECT_EQ(ServiceLog("ads").Count("destroy"), 0);
        RunSeconds(300);
        EXPECT_EQ(ServiceLog("ads").Count("destroy"), fills);
        ASSERT_TRUE(ShowInterstitial());
        // The time is in milliseconds: the ad shown was filled within the last ten seconds and is
        // no leftover.
        EXPECT_LT(ServiceLog().Params("interstitial_ad_show")["ad_storage_time"].AsInt(), 10'000);
    }
}

TEST_F(InterstitialStrategies, TheNextRunStartsAtTheFloorThatTheLastOneReached)
{
    StartAds();
    // NextRun keeps the store, where NewInstall would empty it. The first run got as far as floor
    // 10, so the second begins there and not at the base unit.
    NextRun();
    StartAds();
    EXPECT_EQ(Requests("INTER"), "10:1_0 15:1_1 10:1_0 15:1_1 10:1_0 15:1_1");
}

TEST_F(InterstitialStrategies, WithoutFloorsEachHasItsOwnWay)
{
    // In the order of m_Strategies. Without floors csv7.3 asks for nothing at all, while the
    // others keep to the base unit.
    const char* requests[] = {"base:0_0 base:0_0 base:0_0", "base:10-0 base:10-0 base:10-0", "", "base:2-0"};
    for (size_t i = 0; i < std::size(requests); ++i)
    {
        NewInstall();
        Remote remote = m_Strategies[i].remote;
        // Added last, so it overrides the floors that StartAds puts in by default.
        remote.push_back({"ads_config_info", "{}"});
        StartAds(remote);
        EXPECT_EQ(Requests("INTER"), requests[i]) << m_Strategies[i].version;
    }
}

TEST_F(InterstitialStrategies, TheAgeOfTheInstallChoosesTheStrategy)
{
    // The entry with the highest day not above the install's age applies, in whatever order they
    // are listed. Day 1 has no config and is passed over, so ages 0, 1 and 2 use logic 2 and age 3
    // uses logic 3.
    const char* list = R"([{"day":3,"config":{"logic":3,"size":5}},{"day":0,"config":{"logic":2,"size":3}},{"day":1}])";
    for (const char* version : {"csv7.2", "csv7.2", "csv7.2", "csv7.3"})
    {
        StartAds({{"inter_config_with_lifecycle", list}});
        EXPECT_EQ(UserProperty("interstitial_ad_version"), version);
        // The store is kept and the clock moves a day, so the same install grows older.
        Reopen(Clock::Now().AddDays(1));
    }
}

TEST_F(InterstitialStrategies, ComingBackDuringAnotherAdIsNoClose)
{
    for (const Strategy& strategy : m_Strategies)
    {
        SCOPED_TRACE(strategy.version);
        NewInstall();
        StartAds(strategy.remote);
        ShowInterstitial();
        CloseAdAfter(0.5f);

        // A video counts as shown from its call on, while the game is not yet paused.
        Settings::Set("services.ads", "silent");
        ASSERT_TRUE(ShowVideo());
        // This pair stands for the player leaving the app and coming back, which the strategies
        // can take for the close of an interstitial.
        World::Instance().SetPaused("window", true);
        World::Instance().SetPaused("window", false);
        RunSeconds(1);
        EXPECT_TRUE(AdManager::IsAdShown());
        EXPECT_EQ(Results("INTER"), Names{"Success"});

        // Nor is the check after one interstitial a close of the next.
        Settings::Set("services.ads", "works");
        World::Instance().SetPaused("window", true);
        World::Instance().SetPaused("window", false);
        ASSERT_TRUE(ShowInterstitial());
        RunSeconds(1);
        // The count is still the one from the first ad, so the earlier return did not close the
        // new one.
        EXPECT_EQ(m_Dismissals, 1);
    }
}

// The waterfalls, with the test in the ads manager's place.
class ScriptedWaterfall : public InterstitialStrategies
{
protected:
    // Loads and shows do nothing and an ad is always called ready, so each answer has to come from
    // the test through the callback kept here.
    struct MuteManager : LocalAdsManager
    {
        MuteManager() : LocalAdsManager(std::make_shared<AdMarket>("")) {}
        void initialize(bool, ZorvBackgroundCallback onEvent) override { m_OnEvent = onEvent; }
        void loadInterstitialMaxAds(const std::string&, const std::string&) override {}
        bool isInterstitialReady() const override { return true; }
        void showInterstitial(const std::string&, int64_t, const std::string&, const std::string&) override {}

        ZorvBackgroundCallback m_OnEvent;
    };

    void Start(const Strategy& strategy)
    {
        NewInstall();
        // The manager must be in place before StartAds, whose start hands it the callback that
        // Tell needs.
        Provide<ZorvMaxAdsManager>(std::make_unique<MuteManager>());
        StartAds(strategy.remote, {}, 1);
    }

    static void Tell(const char* function, const std::string& args, const std::string& args1 = {})
    {
        // The cast holds because Start provided a MuteManager. The frames afterwards let the game
        // act on the event before the test goes on.
        static_cast<MuteManager&>(Provided<ZorvMaxAdsManager>()).m_OnEvent(function, args, args1);
        RunFrames(3);
    }

    // An ad of the unit with that floor, or of the base unit for 0.
    static Json AdOf(int floor, double revenue)
    {
        return Json::Object({{"adUnitId", floor ? UnitOf("interstitial", floor) : AdDefine::InterstitialUnitId()},
                             {"revenue", revenue},
                             {"adFormat", "INTER"},
                             {"isCached", true}});
    }

    static void Fill(int floor, double revenue) { Tell(InterstitialLoaded, AdOf(floor, revenue).Dump()); }
};

TEST_F(ScriptedWaterfall, AClimbNeedsAHigherFloorAndEndsAtTheTop)
{
    Start(m_Strategies[0]);
    Fill(0, 0.004);
    Fill(6, 0.5);
    Tell(InterstitialLoaded, AdOf(180, 0.6).Set("isCached", false).Dump());
    // Revenue 0.004 is 4 dollars a thousand, so the next request skips floor 4 and takes 6. A fill
    // worth 500 leads to the top floor, 180, and with nothing above it the next round asks for 180
    // again.
    EXPECT_EQ(Requests("INTER"), "base:0_0 6:0_1 180:0_2 180:1_0");
    EXPECT_EQ(ServiceLog().Params("winner_result")["cache_size"].AsInt(), 3);

    ASSERT_TRUE(ShowInterstitial());
    // The ad of 180 was worth more, 0.6 against 0.5, but was reported as not cached, so the best
    // cached one is shown.
    EXPECT_EQ(FloorOf(ServiceLog().Params("ad_show")["ad_unit_id"].AsString()), "6") << "the winner was not cached";
}

TEST_F(ScriptedWaterfall, AnUnreadableAnswerIsAFailedLoad)
{
    for (const Strategy& strategy : m_Waterfalls)
    {
        SCOPED_TRACE(strategy.version);
        Start(strategy);
        Tell(InterstitialLoaded, "{broken");
        // Just over the first wait of 2 seconds; the later 4.1 covers the second. Two failures and
        // three requests show that each bad answer led to one retry.
        RunSeconds(2.1f);
        Tell(InterstitialLoadFailed, AdDefine::InterstitialUnitId(), "[]");
        RunSeconds(4.1f);
        EXPECT_EQ(Events("ad_request_failed", "INTER").size(), 2u);
        EXPECT_EQ(Events("ad_request", "INTER").size(), 3u);
    }
}

TEST_F(ScriptedWaterfall, Csv7_3TakesTheAnswerToItsOwnBaseRequestWhileTheSafeCacheIsOn)
{
    Start(m_Strategies[2]);
    Fill(0, 0.003);
    Tell(InterstitialLoadFailed, UnitOf("interstitial", 4), "{}");
    // Worthless safe ads leave the waterfall no floor to start from.
    for (int i = 0; i < 3; ++i)
        Fill(0, 0);
    // After the wait the waterfall asks the base unit itself, as base:1_0. The fill of 5 dollars a
    // thousand must answer that request, so the climb goes on at floor 6.
    RunSeconds(2.1f);
    Fill(0, 0.005);
    EXPECT_EQ(Requests("INTER"), "base:0_0 4:0_1 base:1_0 6:1_1");
}

TEST_F(ScriptedWaterfall, ACloseThatIsNeverReportedIsTakenFromTheResume)
{
    for (const Strategy& strategy : m_Waterfalls)
    {
        SCOPED_TRACE(strategy.version);
        Start(strategy);
        Fill(0, 0.003);
        ASSERT_TRUE(ShowInterstitial());
        // The ad's pause begins and ends without a hidden event. The revenue in between shows that
        // the ad was seen, and the resume counts as its close after about half a second.
        World::Instance().SetPaused("ad", true);
        Tell(InterstitialRevenuePaid, AdOf(0, 0.003).Dump());
        World::Instance().SetPaused("ad", false);
        RunSeconds(0.6f);
        EXPECT_EQ(m_Dismissals, 1);
        EXPECT_EQ(Results("INTER"), Names{"Success"});

        // A close reported after all must not call the handler again, though csv7.3 does log a
        // second result for it.
        Tell(InterstitialHidden, AdOf(0, 0.003).Dump());
        EXPECT_EQ(m_Dismissals, 1);
        EXPECT_EQ(Results("INTER").size(), &strategy == &m_Strategies[2] ? 2u : 1u);
    }
}

TEST_F(ScriptedWaterfall, OnlyCsv7_3IgnoresTheRevenueOfHouseAds)
{
    for (const Strategy& strategy : m_Waterfalls)
    {
        Start(strategy);
        Tell(InterstitialRevenuePaid, AdOf(0, 0.003).Set("networkName", AdConst::HouseNetwork).Dump());
        EXPECT_EQ(ServiceLog().Count("ad_impression"), &strategy == &m_Strategies[2] ? 0 : 1) << strategy.version;
    }
}

TEST_F(AdsTest, AShortenedHistoryLeavesNoKeysBehind)
{
    RevenueHistory history(AdConst::HISTORY_MAX_REVENUE, AdFormat::INTER);
    history.SetSize(5);
    for (const double revenue : {9, 8, 7, 6, 5, 4})
        history.Add(revenue);
    // Six revenues went into five places, so the oldest, 9, is gone and 8 is the highest left.
    EXPECT_EQ(history.Max(), 8);

    // A negative size leaves room for one entry: after the next fill key 0 holds the 2, and the
    // higher keys of the longer history are erased.
    history.SetSize(-1);
    history.Add(2);
    EXPECT_EQ(Store::GetFloat("history_max_INTER_revenue_0"), 2);
    EXPECT_FALSE(Store::HasKey("history_max_INTER_revenue_1"));
    EXPECT_FALSE(Store::HasKey("history_max_INTER_revenue_4"));
}

TEST_F(AdsTest, AHistoryIsNoLongerThanAHundredFills)
{
    Store::SetFloat("history_max_INTER_revenue_0", 1);
    // Index 100 would be the 101st entry. Even the largest size stops at a hundred, indexes 0 to
    // 99, so the 50 is not read.
    Store::SetFloat("history_max_INTER_revenue_100", 50);
    RevenueHistory history(AdConst::HISTORY_MAX_REVENUE, AdFormat::INTER);
    history.SetSize(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(history.Max(), 1);
}
