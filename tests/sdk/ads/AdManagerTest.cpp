/*
 * Runs the ad manager from start to close on the local services and judges it by the events
 * logged, the handlers called and the nodes on screen. A test first puts its remote values and
 * settings in place, then starts the ads, then moves time on with RunSeconds or CloseAdAfter,
 * because loads, displays and closes take effect over later frames. The log, the store and the
 * outcome counters are shared by all steps of a test, so loops begin with NewInstall or end with
 * NextRun to part one pass from the next.
 */
#include "sdk/ads/AdsTest.h"

#include "services/AdService.h"

#include <set>

using namespace Zorvane;

using AdManagerTest = AdsTest;

TEST_F(AdManagerTest, RequestsBeforeTheStartAreRefusedAndReported)
{
    // The SDK is started but AdManager::Initialize is not called, which is the state in which each
    // format must refuse.
    StartSdk();
    ServiceLog().Clear();
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_FALSE(ShowVideo());
    EXPECT_FALSE(AdManager::ShowAppOpenAd("App_Open"));
    // Interstitials and videos log a trigger event before the show and its result, app open ads
    // log none: 3 + 3 + 2 events.
    EXPECT_EQ(ServiceLog().EventNames(), (Names{"interstitial_ad_trigger", "ad_show", "ad_result", "reward_ad_trigger",
                                                "ad_show", "ad_result", "ad_show", "ad_result"}));
    for (const char* format : {"INTER", "REWARDED", "APPOPEN"})
        EXPECT_EQ(Results(format), Names{"NotInitialize"});
    EXPECT_EQ(ServiceLog().Described(),
              (Names{R"(interstitial_ad_trigger{"impression_scene":"Complete","cache":0})",
                     R"(ad_show{"ad_format":"INTER","ad_placement":"Complete"})",
                     R"(ad_result{"ad_format":"INTER","ad_result":"NotInitialize","ad_placement":"Complete"})",
                     R"(reward_ad_trigger{"impression_scene":"Revive","cache":0})",
                     R"(ad_show{"ad_format":"REWARDED","ad_placement":"Revive"})",
                     R"(ad_result{"ad_format":"REWARDED","ad_result":"NotInitialize","ad_placement":"Revive"})",
                     R"(ad_show{"ad_format":"APPOPEN","ad_placement":"App_Open"})",
                     R"(ad_result{"ad_format":"APPOPEN","ad_result":"NotInitialize","ad_placement":"App_Open"})"}));
    // A refused video must leave no handler behind, or this late callback would pay out a reward.
    AdManager::VideoCallback(true);
    EXPECT_TRUE(m_Outcomes.empty());
}

TEST_F(AdManagerTest, TheStartIsReportedAndNamesTheStrategiesThatItChose)
{
    // Each row pairs remote values with the expected rewarded version and the expected list of
    // formats that have automatic retries disabled. In the last row the single-unit test flag wins
    // over the strategy number 7 beside it.
    const struct
    {
        Remote remote;
        const char* rewarded;
        const char* noRetry;
    } cases[] = {
        {{}, "csv3", "INTER"},
        {{{"rewarded_ad_cs_config", 8}}, "csv8", "INTER,REWARDED"},
        {{{"rewarded_ad_cs_config", 7}, {"ads_single_rewarded_test", true}}, "csv1", "INTER,REWARDED"},
    };
    for (const auto& [remote, rewarded, noRetry] : cases)
    {
        NewInstall();
        StartAds(remote, {}, 1);
        Names names = ServiceLog().EventNames();
        // Other events of the start are dropped, so the comparison checks the number and order of
        // the two ad_init events alone.
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("ad_init"); });
        EXPECT_EQ(names, (Names{"ad_init_start", "ad_init_success"})) << rewarded;
        EXPECT_EQ(UserProperty("rewarded_ad_version"), rewarded);
        EXPECT_EQ(UserProperty("interstitial_ad_version"), "csv7");
        EXPECT_EQ(ServiceLog("ads").Params("extra_parameter"),
                  Json::Object({{"disable_auto_retry_ad_formats", noRetry}}));
    }
}

TEST_F(AdManagerTest, EachUnitOfTheSettingsIsItsOwnAndWithoutOneNoVideoPlays)
{
    // The set merges equal ids, so two settings that share a unit would bring the count below 35.
    // Blank entries are erased because they name no unit.
    std::set<std::string> units = {Settings::Text("ads.interstitial_unit"), Settings::Text("ads.rewarded_unit"),
                                   Settings::Text("ads.banner_unit")};
    for (const char* floors : {"ads.interstitial_floor_units", "ads.rewarded_floor_units"})
        for (const std::string& unit : Settings::List(floors))
            units.insert(unit);
    units.erase("");
    EXPECT_EQ(units.size(), 35u);

    // The setting changes before ProvideServices and StartAds, so both run with it.
    Settings::Set("ads.rewarded_unit", "");
    ProvideServices();
    StartAds();
    ServiceLog().Clear();
    EXPECT_FALSE(ShowVideo());
    RunSeconds(10);
    // A refused video calls no handler at all, not even with false. The log was cleared after the
    // start, so the two checks below cover what the call and the ten seconds after it added.
    EXPECT_EQ(m_Outcomes, Outcomes{});
    EXPECT_EQ(UserProperty("rewarded_ad_version"), "");
    EXPECT_EQ(Requests("REWARDED"), "");
}

TEST_F(AdManagerTest, ADismissHandlerMayAskForTheNextInterstitial)
{
    StartAds();
    bool isNextShown = false;
    // The handler asks for the next ad while the first is still being closed, so the manager must
    // have let go of the first by then. The second ad counts its own dismissal, which makes two.
    ASSERT_TRUE(AdManager::ShowInterstitial("Complete", {}, {&m_Game, [&] {
                                                                 ++m_Dismissals;
                                                                 isNextShown = ShowInterstitial();
                                                             }}));
    CloseAdAfter(0);
    ASSERT_TRUE(isNextShown);
    CloseAdAfter(0);
    EXPECT_EQ(m_Dismissals, 2);
    EXPECT_EQ(Results("INTER"), (Names{"Success", "Success"}));
}

TEST_F(AdManagerTest, RemovedAdsLeaveOnlyVideosAndAreReportedOncePerInstall)
{
    // The passes are two runs of one install: NextRun keeps the store, so the second run must know
    // that the removal was already reported and log it zero times.
    for (const int reports : {1, 0})
    {
        AdManager::SetRemoveAdsState(true);
        AdManager::ShowBanner();
        StartAds();
        // A repeated Initialize must change nothing; the single result and the single report below
        // would show a second start.
        AdManager::Initialize({});
        EXPECT_FALSE(ShowInterstitial());
        EXPECT_EQ(Results("INTER"), Names{"RemovedAd"});
        EXPECT_EQ(Requests("INTER"), "");
        EXPECT_FALSE(Showing("SampleBanner"));
        EXPECT_TRUE(ShowVideo());
        EXPECT_EQ(ServiceLog("social").Count("fb_mobile_complete_registration"), reports);
        NextRun();
    }
}

TEST_F(AdManagerTest, ACampaignIsSparedItsFirstInterstitials)
{
    // The entry for "organic" applies here, with two blocks; the nine of the other campaign must
    // not.
    StartAds({{"inter_block_config", R"([{"campaign":"other","block_num":9},{"campaign":"organic","block_num":2}])"}});
    ServiceLog().Clear();
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_FALSE(ShowInterstitial());
    // A spared interstitial leaves no event, not even a trigger, unlike the refusals before the
    // start.
    EXPECT_EQ(ServiceLog().EventNames(), Names{});
    EXPECT_TRUE(ShowInterstitial());
    // The count is kept in the store, so a restart does not grant the blocks again, and the ad
    // that was shown did not raise it.
    EXPECT_EQ(Store::GetInt("zorvane_block_interstitial"), 2);
}

TEST_F(AdManagerTest, CapsCountFromTheLastClose)
{
    AdSdkConfig config;
    // Ten seconds hold between any two interstitials here, and sixty for the App_Open placement.
    config.SetFrequencyCapping(10);
    config.SetFrequencyCappingForPlacements({{"App_Open", 60}});
    StartAds({}, config);
    ASSERT_TRUE(ShowInterstitial("App_Open"));
    CloseAdAfter(20);
    // The ad ran for 20 seconds and was closed 1 second ago. Counted from its show the cap of 10
    // would be over, counted from its close it is not.
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_FALSE(AdManager::ShowAppOpenAd("App_Open"));
    EXPECT_EQ(Results("APPOPEN"), Names{"Capping"});

    RunSeconds(10);
    // Now 11 seconds after the close, the general cap has passed but the placement's 60 has not.
    EXPECT_FALSE(ShowInterstitial("App_Open"));
    ASSERT_TRUE(ShowInterstitial());
    CloseAdAfter(1);
    RunSeconds(50);
    // App_Open was last closed 11 + 1 + 1 + 50 = 63 seconds ago, the other placement 51. The show
    // passes because a placement's cap counts from its own last close; from the latest close of
    // any ad, 51 would be short of 60.
    EXPECT_TRUE(ShowInterstitial("App_Open"));
}

TEST_F(AdManagerTest, ARewardReachesOnlyTheLatestLivingHandler)
{
    StartAds({{"rewarded_ad_cs_config", 7}});
    // There are two ways to lose a handler: clearing it, and renewing its owner. Both videos are
    // watched to the end, yet neither may report an outcome.
    for (const Action& abandon : {Action(AdManager::ClearRewardHandler), Action([this] { m_Game.Renew(); })})
    {
        ASSERT_TRUE(ShowVideo());
        abandon();
        WatchVideo();
    }
    EXPECT_EQ(m_Outcomes, Outcomes{});

    // A handler may ask for the next video, and the game stays paused between the two.
    AdManager::ShowRewardedAd("CatGift_1", {}, {}, {&m_Game, [this](bool) { ShowVideo(); }});
    WatchVideo();
    EXPECT_TRUE(World::Instance().IsPaused());
    WatchVideo();
    // The reward has been handed out and the handler is used up, so a repeated callback adds
    // nothing. The one true comes from the second video, since the first one's handler records no
    // outcome.
    AdManager::VideoCallback(true);
    EXPECT_EQ(m_Outcomes, Outcomes{true});
    EXPECT_NE(ServiceLog().Params("reward_ad_over")["request_key"].AsString(), "");
    EXPECT_FALSE(World::Instance().IsPaused());
}

TEST_F(AdManagerTest, AShowHoldsTheGameInOrderAndOutlastsASceneChange)
{
    StartAds();
    World& world = World::Instance();
    Names steps;
    // Game signals and ad events write into one list, so their order relative to each other can be
    // compared.
    world.m_FocusChanged.Connect(&m_Game, [&](bool has) { steps.push_back(has ? "focus" : "blur"); });
    world.m_PauseChanged.Connect(&m_Game, [&](bool is) { steps.push_back(is ? "pause" : "resume"); });
    MediationEvents& events = Provided<AdService>().Events(AdKind::REWARDED);
    for (const auto& [signal, name] : {std::pair{&events.m_Displayed, "displayed"},
                                       {&events.m_RevenuePaid, "revenue"},
                                       {&events.m_RewardReceived, "reward"},
                                       {&events.m_Hidden, "hidden"}})
        signal->Connect(&m_Game, [&steps, name = name](const MediatedAd&) { steps.push_back(name); });

    // The caller's app_version is deliberately wrong: the custom data sent must carry the real
    // version in its place and keep the level.
    AdManager::ShowRewardedAd("Revive", {}, {{"app_version", "0"}, {"level", 3}}, {});
    // The call returns before any signal is sent, but the ad already takes the pointer, so a tap
    // in between cannot reach the game below.
    EXPECT_EQ(steps, Names{});
    EXPECT_TRUE(Showing("SampleAd")->Contains(*Pointer::HitTest({270, 40})));
    EXPECT_EQ(ServiceLog("ads").Params("show")["custom_data"].AsString(),
              Format(R"({{"app_version":"{0}","level":3}})", Settings::Text("version")));

    // The scene changes while the video is on its way; the ad, the pause and the handlers must all
    // survive it.
    world.LoadScene("Empty");
    RunSeconds(1);
    // The stage holds one ad at a time.
    ShowInterstitial();
    WatchVideo();
    // Focus and pause are taken before the display and given back in reverse after the ad is
    // hidden, so the game never runs while the ad is up.
    EXPECT_EQ(steps, (Names{"blur", "pause", "displayed", "revenue", "reward", "hidden", "resume", "focus"}));
    EXPECT_EQ(Results("INTER"), Names{"Failed"});
    // The connected lambdas hold references to the local steps, while m_Game outlives this
    // function. Renewing the owner ends the connections before the list goes away.
    m_Game.Renew();
}

TEST_F(AdManagerTest, AppOpenAdsRunOnceAUnitIsGiven)
{
    Settings::Set("ads.app_open_unit", "welcome");
    ProvideServices();
    // The service fails from the start, so no ad is loaded and the first request ends as NoAd
    // without calling its dismiss handler.
    Settings::Set("services.ads", "fails");
    AdSdkConfig config;
    config.SetAppOpenAdUnitId("welcome");
    StartAds({}, config, 1);
    EXPECT_FALSE(AdManager::ShowAppOpenAd("App_Open", {}, CountDismissal()));

    for (const char* state : {"fails", "works"})
    {
        // Each pass first lets the service work for five seconds to load an ad. Switching to
        // "fails" afterwards breaks the display and not the load, so the call still returns true
        // and the failure comes later.
        Settings::Set("services.ads", "works");
        RunSeconds(5);
        Settings::Set("services.ads", state);
        ASSERT_TRUE(AdManager::ShowAppOpenAd("App_Open", {}, CountDismissal()));
        RunSeconds(1);
    }
    CloseAdAfter(0);
    // The failed display and the closed ad each call their handler once: a caller told true can
    // rely on being called back.
    EXPECT_EQ(m_Dismissals, 2);
    EXPECT_EQ(Results("APPOPEN"), (Names{"NoAd", "Failed", "Success"}));
    EXPECT_EQ(Events("ad_impression", "APPOPEN").size(), 1u);
}

TEST_F(AdManagerTest, TheBannerFollowsTheGamesWishOnEveryPath)
{
    // The three rows are the ways to a banner: the direct one with a working bid, the same with a
    // failing bid, and the ads manager's own.
    for (const auto& [isManagers, bidding] : {std::pair{false, "works"}, {false, "fails"}, {true, "works"}})
    {
        SCOPED_TRACE(Format("{0} {1}", isManagers, bidding));
        NewInstall();
        Settings::Set("services.ad_bidding", bidding);
        // The wish comes before the ads have started and must be remembered until they have.
        AdManager::ShowBanner();
        StartAds({{"banner_logic_config", isManagers}});
        // A failing bid is logged once and does not keep the banner from loading. The std::string
        // makes this a comparison of text and not of pointers.
        EXPECT_EQ(ServiceLog().Count("ad_init_catch"), bidding == std::string("fails") ? 1 : 0);
        EXPECT_TRUE(AdManager::IsBannerLoaded());
        EXPECT_TRUE(Showing("m_BannerBtn"));

        AdManager::HideBanner();
        RunSeconds(60);
        EXPECT_FALSE(Showing("m_BannerBtn"));
        EXPECT_EQ(ServiceLog().Count("banner_ad_impression"), 1) << "a hidden banner earns nothing";

        // The count stood at one through 60 hidden seconds; 45 visible ones bring the second
        // impression.
        AdManager::ShowBanner();
        RunSeconds(45);
        EXPECT_EQ(ServiceLog().Count("banner_ad_impression"), 2);

        AdManager::RemoveAds();
        // After the removal a new wish for the banner must have no effect.
        AdManager::ShowBanner();
        RunSeconds(1);
        EXPECT_FALSE(Showing("SampleBanner"));
    }
}

TEST_F(AdManagerTest, ABannerRemovedDuringItsHeaderBidIsNeverMade)
{
    AdManager::ShowBanner();
    // Zero seconds make StartAds return before the start is complete. The loop then stops at the
    // first frame that reports it, while the banner's bid is still open, and the removal falls
    // into that gap.
    StartAds({}, {}, 0);
    while (!AdManager::IsInitialized())
        RunFrames();
    AdManager::RemoveAds();
    RunSeconds(1);
    EXPECT_FALSE(Showing("SampleBanner"));
}

// Starts the SDK and then uses a banner, an interstitial and a video in turn, whatever state the
// services are in. A format that refuses is skipped, so the same walk serves full and partial
// failures.
class AdsUnderDuress : public AdsTest
{
protected:
    // As the game does it: ads start only when the SDK's chain has ended.
    void StartAndUseEveryFormat(const Json& remote)
    {
        Settings::Set("remote_config.values", remote);
        ZorvaneSdk::Initialize(true, [] { AdManager::Initialize({}); });
        AdManager::ShowBanner();
        RunSeconds(4);
        // The ad is closed only if it was shown, because CloseAdAfter asserts that the close
        // button is there.
        if (ShowInterstitial())
            CloseAdAfter(0.5f);
        const bool isStarted = ShowVideo();
        RunSeconds(4);
        // The video has run for 4 of its seconds, and no outcome may come before the close. The
        // further 1.2 make up the 5.2 that WatchVideo uses.
        EXPECT_EQ(m_Outcomes, Outcomes{});
        if (isStarted)
            CloseAdAfter(1.2f);
        EXPECT_EQ(m_Outcomes, isStarted ? Outcomes{true} : Outcomes{});
        // Whatever failed on the way, the game must not be left paused.
        EXPECT_FALSE(World::Instance().IsPaused());
    }
};

TEST_F(AdsUnderDuress, NoBrokenServiceGivesARewardWithoutItsVideo)
{
    for (const std::string service : {"analytics", "social", "attribution", "crash_reports", "remote_config", "consent",
                                      "install", "ads", "ad_bidding"})
    {
        for (const char* state : {"fails", "silent"})
        {
            SCOPED_TRACE(service + " " + state);
            NewInstall();
            Settings::Set("services." + service, state);
            StartAndUseEveryFormat(Json::Object({{"ads_config_info", AdDefine::defaultAdConfig()}}));
            // Without these three no video starts. A fault in any of the others must leave the
            // videos working, whether the service fails or stays silent.
            const bool isNeeded = service == "analytics" || service == "consent" || service == "ads";
            EXPECT_EQ(m_Outcomes.empty(), isNeeded);
        }
    }
}

TEST_F(AdsUnderDuress, NoGarbageInARemoteValueStopsTheVideos)
{
    const char* keys[] = {"ads_config_info",
                          "inter_block_config",
                          "inter_config_with_lifecycle",
                          "history_ad_cache_size",
                          "banner_logic_config",
                          "default_interstitial_cache_size",
                          "interstitial_logic_config",
                          "rewarded_ad_user_layer",
                          "rewarded_ad_request_step",
                          "rewarded_ad_cache_max",
                          "rewarded_ad_cache_min",
                          "rewarded_ad_cs_config",
                          "banner_enable",
                          "ads_single_rewarded_test",
                          "ads_single_interstitial_test"};
    // A cut-off text, the two ends of the 64-bit range, a list where an object may be expected,
    // and floors with missing, null or absurd fields.
    const char* garbage[] = {"{\"", "-9223372036854775808", "9223372036854775807", "[null,{}]",
                             R"({"interstitial":[{},{"aid":"x","ecpm":-1e308}],"rewarded":[null,{"aid":"x"}]})"};
    int turn = 0;
    for (const char* key : keys)
    {
        for (const char* value : garbage)
        {
            SCOPED_TRACE(Format("{0} = {1}", key, value));
            NewInstall();
            ++turn;
            // The turn varies the strategies: turn 1 gives 2 and 8, turn 2 gives 3 and 7, turn 3
            // gives 1 and 8, and six turns meet each pair. The garbage is set last, so it replaces
            // the good value under the same key.
            StartAndUseEveryFormat(Json::Object({{"ads_config_info", AdDefine::defaultAdConfig()},
                                                 {"interstitial_logic_config", 1 + turn % 3},
                                                 {"rewarded_ad_cs_config", 7 + turn % 2}})
                                       .Set(key, value));
            EXPECT_EQ(m_Outcomes, Outcomes{true});
        }
    }
}
