/*
 * Feeds paid ads, finished levels, starts and remote rules into the event manager and checks which
 * events reach the analytics, social and attribution logs. The fixture starts the SDK and then
 * clears two of the logs, so a test sees only what it causes itself. Rules come from remote
 * values, while the counts and sums they compare are kept by the SDK and depend on the clock,
 * which the tests move by hours or days. The second half, under the name AdAnalytics, checks the
 * events of single ad steps, their exact parameters and the cache size chosen from the rewarded
 * history.
 */
#include "sdk/core/EventManager.h"

#include "engine/core/Format.h"
#include "sdk/SdkTest.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/StatusManager.h"

namespace Zorvane
{
namespace
{
class ConversionRules : public SdkTest
{
protected:
    ConversionRules()
    {
        StartSdk();
        // The start sends events of its own, which would otherwise be part of the lists that tests
        // compare whole.
        m_Log.Clear();
        m_Social.Clear();
    }

    // One call stands for one paid ad of the given format. The other fields of the report keep
    // their defaults, and with no revenue given only rules that count can fire.
    static void Pay(const char* format, int times = 1, double revenue = 0)
    {
        for (int i = 0; i < times; ++i)
            EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, {.format = format, .revenue = revenue});
    }

    static void SkipHours(int hours) { Clock::SetNow(Clock::Now().AddHours(hours)); }

    // Starts as the game does, with two fetches, and gives the events that are not those of every start.
    Names EventsOfAStartAfter(int days, const Json& remoteValues = Json::Object())
    {
        // The log read below holds only this run. Moving the clock here, before the start, decides
        // which day the start falls on.
        Reopen(Clock::Now().AddDays(days));
        Settings::Set("remote_config.values", remoteValues);
        FirebaseRemoteConfig::Initialization();
        StartSdk();
        Names names = m_Log.EventNames();
        std::erase(names, "analytic_referrer");
        return names;
    }

    // A view of the log rather than a copy. It shows entries written after it was made and can be
    // used on after Reopen.
    const ServiceLog m_Log;
    const ServiceLog m_Social{"social"};
};
using AdAnalytics = ConversionRules;

TEST_F(ConversionRules, ACountFiresOnceInEachPeriodOrOnceForGood)
{
    for (int day = 1; day <= 4; ++day)
    {
        // Nine ads are too few for the daily event and twelve are enough, so on each day it comes
        // during the second payment.
        Pay("INTER", 9);
        EXPECT_EQ(m_Log.Count("aeo_daily_interstitial"), day - 1);
        Pay("INTER", 3);
        EXPECT_EQ(m_Log.Count("aeo_daily_interstitial"), day);
        EXPECT_EQ(m_Social.Count("fb_mobile_add_to_wishlist"), day);
        // This one looks at the total over all days. It is silent at 24 ads, has fired at 36 and
        // stays at one on the fourth day. The comparison gives 0 or 1, which is the count
        // expected.
        EXPECT_EQ(m_Log.Count("inter_impression"), day >= 3);
        SkipHours(24);
    }
    EXPECT_EQ(StatusManager::Interstitials(), 48);
    EXPECT_EQ(m_Log.Count("aeo_daily_rewarded"), 0);
}

TEST_F(ConversionRules, TheFourthRewardedAdOfEachDayIsReportedAlsoToTheSocialNetwork)
{
    for (const int day : {1, 2})
    {
        Pay("REWARDED", 3);
        EXPECT_EQ(m_Log.Count("aeo_daily_rewarded"), day - 1);
        // Takes the day from three ads to nine. The fourth fires the event, and the five after it
        // must not fire it again.
        Pay("REWARDED", 6);
        EXPECT_EQ(m_Log.Count("aeo_daily_rewarded"), day);
        EXPECT_EQ(m_Social.Count("fb_mobile_add_to_cart"), day);
        SkipHours(24);
    }
    Pay("INTER");
    // Two days of nine rewarded ads, each reported singly. The one interstitial goes under another
    // name and is too little for its own daily event.
    EXPECT_EQ(m_Social.Count("fb_mobile_initiated_checkout"), 18);
    EXPECT_EQ(m_Social.Count("fb_mobile_add_payment_info"), 1);
    EXPECT_EQ(m_Log.Count("aeo_daily_interstitial"), 0);
}

TEST_F(ConversionRules, TroasStartsAgainAfterFiringWhileTcpaKeepsItsSum)
{
    SetRemoteValue("ads_tcpa_config", R"([{"event_name":"tcpa","thresold_float":0.01,"af_event_name":"af_tcpa"}])");
    SetRemoteValue("ads_troas_config", R"([{"event_name":"troas","thresold_float":0.01,"value_rate":2}])");
    // At 0.004 each, the sum passes 0.01 with the third ad. The first rule keeps its sum and fires
    // for ads 3 to 7, five times. The second starts from zero after firing, so it fires for ads 3
    // and 6, and the seventh is left over.
    Pay("APPOPEN", 7, 0.004);
    EXPECT_EQ(m_Log.Count("tcpa"), 5);
    EXPECT_EQ(ServiceLog("attribution").Count("af_tcpa"), 5);
    EXPECT_EQ(m_Log.Count("troas"), 2);
    // Three ads make 0.012, and the value rate of 2 doubles it.
    EXPECT_NEAR(m_Log.Params("troas")["value"].AsDouble(), 0.024, 1e-6);
    EXPECT_EQ(m_Log.Params("troas")["currency"], Json("USD"));
    EXPECT_EQ(m_Log.OwnParams("tcpa"), Json::Object());
}

TEST_F(ConversionRules, ARuleCountsOnlyInItsWindowAndAfterItsPreEvents)
{
    // Asks for two levels between hours 1 and 3, counted only once a shop event has been sent.
    SetRemoteValue("count_event_config", R"([{"id":"Level","event_name":"keen","thresold_int":2,"time_begin":1,
        "time_end":3,"pre_events":[{"event_name":"shop","send_threshold":1}]}])");
    SkipHours(1);
    // Falls inside the window but before the shop event, so the rule must not count it.
    AnalyticsManager::LevelComplete();
    AnalyticsManager::SendEvent("shop");
    // The clock goes to hours 0, 1, 2 and 3. The level at hour 0 lies outside the window, the one
    // at hour 1 is the first to count and the one at hour 2 fires the event. Had either earlier
    // level been counted, it would have come at hour 1 already. Hour 3 does not fire it again.
    for (const auto& [hours, fired] : {std::pair{-1, 0}, {1, 0}, {1, 1}, {1, 1}})
    {
        SkipHours(hours);
        AnalyticsManager::LevelComplete();
        EXPECT_EQ(m_Log.Count("keen"), fired) << StatusManager::Hours();
    }
    // Reported for every finished level, whatever the rule says: one before the loop and four
    // inside it.
    EXPECT_EQ(m_Social.Count("fb_mobile_level_achieved"), 5);
}

TEST_F(ConversionRules, WindowsThatReachTheEndsOfTheHourRangeStillHold)
{
    // The limits are the largest and smallest values of a 32-bit int, so a check that adds to the
    // end or subtracts from the beginning would overflow. At hour 0 the first two windows are open
    // and the third is not. No threshold is given, and a single level is enough.
    SetRemoteValue("count_event_config", R"([
        {"id":"Level","event_name":"forever","time_begin":0,"time_end":2147483647},
        {"id":"Level","event_name":"since_ever","time_begin":-2147483648,"time_end":1},
        {"id":"Level","event_name":"later","time_begin":1,"time_end":2147483647}])");
    AnalyticsManager::LevelComplete();
    EXPECT_EQ(m_Log.EventNames(), (Names{"forever", "since_ever"}));
}

TEST_F(ConversionRules, AnUnreadableListHoldsUpOnlyThoseAfterIt)
{
    // Rules are worked through in a fixed order. The revenue event comes before this list and
    // still fires for all four ads, whereas the purchase rule comes after it and is not reached.
    SetRemoteValue("count_event_config", "{oops");
    SetRemoteValue("fullscreen_ad_fb_config", R"([{"threshold":2,"price":0.5}])");
    Pay("REWARDED", 4, 0.01);
    EXPECT_EQ(m_Log.Count("aeo_troas"), 4);
    EXPECT_EQ(m_Social.Count("purchase"), 0);

    SetRemoteValue("count_event_config", "[]");
    Pay("REWARDED", 4);
    // Once the list can be read, the rules behind it are reached again. Four more ads bring one
    // purchase, with the price from the configuration as its amount.
    EXPECT_EQ(m_Social.Count("purchase"), 1);
    EXPECT_EQ(m_Social.Params("purchase")["amount"], Json(0.5));
}

TEST_F(ConversionRules, OneBusyDayMakesEveryLaterFullscreenAdReportItsRevenue)
{
    Pay("INTER", 7);
    SkipHours(24);
    Pay("REWARDED", 7);
    // Seven fullscreen ads on each of two days do not add up, and a banner does not count as the
    // eighth.
    Pay("BANNER");
    EXPECT_EQ(m_Log.Count("aeo_revenue_fullscreen_iap"), 0);
    // The eighth fullscreen ad of this day, with interstitials and rewarded ads counted together.
    // It is the first to report its revenue. After that the reporting stays on, so the single ad
    // of the next day makes the second event.
    Pay("INTER");
    SkipHours(24);
    Pay("REWARDED");
    EXPECT_EQ(m_Log.Count("aeo_revenue_fullscreen_iap"), 2);
}

TEST_F(ConversionRules, EachOfTheFirstActiveDaysIsReportedOnce)
{
    // The fixture's own start was the first active day. A second start on the same day adds
    // nothing. After a gap of two days the third active day is reported without a run, and the
    // fourth is no longer reported.
    EXPECT_EQ(EventsOfAStartAfter(1), (Names{"gg_active_days_2", "gg_consecutive_active_days_2", "day1_rentention"}));
    EXPECT_EQ(EventsOfAStartAfter(0), Names{});
    EXPECT_EQ(EventsOfAStartAfter(2), Names{"gg_active_days_3"});
    EXPECT_EQ(EventsOfAStartAfter(4), Names{});
}

TEST_F(ConversionRules, ARunPastItsThresholdDoesNotRepeatTheActiveDayEvent)
{
    const Json values = Json::Object({{"session_event_config", ""}, {"active_event_config", R"(
        {"accrue_days_threshold":7,"consecutive_days_threshold":1,"gg_accrue_event_name":["one","two"]})"}});
    EventsOfAStartAfter(0, values);
    // On the second day the run of 2 is past its threshold of 1, while the total of 2 is still
    // within 7. The second name in the list is sent, and just once.
    EXPECT_EQ(EventsOfAStartAfter(1, values), Names{"two"});
}

TEST_F(ConversionRules, AnUnreadableActiveDayRuleIsPassedOverUntilAReadableOneComes)
{
    const Json unreadable = Json::Object({{"session_event_config", ""}, {"active_event_config", "{oops"}});
    EventsOfAStartAfter(0, unreadable);
    EXPECT_EQ(EventsOfAStartAfter(1, unreadable), Names{});
    m_Log.Clear();

    SetRemoteValue("active_event_config", R"({"accrue_days_threshold":7,"consecutive_days_threshold":7,
        "gg_accrue_event_name":["one","two"],"gg_consecutive_event_name":["run_one","run_two"]})");
    // This is the second active day and the second in a row, so the second name of both lists is
    // due. Passing over the unreadable rule did not mark the day as done. The second call shows
    // that reading a good rule does.
    EventManager::TriggerRemoteConfigEvents();
    EventManager::TriggerRemoteConfigEvents();
    EXPECT_EQ(m_Log.EventNames(), (Names{"two", "run_two"}));
}

TEST_F(AdAnalytics, EachStepOfEachFormatSendsItsOwnEvents)
{
    // Revenue and failures give an event common to the formats, followed by one of the format's
    // own, which app-open ads lack. LEADER is reported as a banner. Only for rewarded ads does the
    // missing reward turn a dismissal into Break.
    const struct
    {
        AdLifecycle step;
        const char* format;
        bool hasReward;
        Names events;
        const char* result;
    } cases[] = {
        {AdLifecycle::Display, "INTER", false, {}, ""},
        {AdLifecycle::RevenuePaid, "INTER", false, {"ad_impression", "interstitial_ad_impression"}, ""},
        {AdLifecycle::RevenuePaid, "REWARDED", false, {"ad_impression", "reward_ad_impression"}, ""},
        {AdLifecycle::RevenuePaid, "APPOPEN", false, {"ad_impression"}, ""},
        {AdLifecycle::RevenuePaid, "LEADER", false, {"ad_impression", "banner_ad_impression"}, ""},
        {AdLifecycle::DisplayFailed, "INTER", false, {"ad_result", "interstitial_ad_display_failed"}, "Failed"},
        {AdLifecycle::DisplayFailed, "REWARDED", false, {"ad_result", "reward_ad_display_faile"}, "Failed"},
        {AdLifecycle::DisplayFailed, "APPOPEN", false, {"ad_result"}, "Failed"},
        {AdLifecycle::Dismiss, "INTER", false, {"ad_result"}, "Success"},
        {AdLifecycle::Dismiss, "REWARDED", true, {"reward_ad_over", "ad_result"}, "Success"},
        {AdLifecycle::Dismiss, "REWARDED", false, {"reward_ad_over", "ad_result"}, "Break"},
    };
    for (const auto& [step, format, hasReward, events, result] : cases)
    {
        m_Log.Clear();
        EventManager::TriggerAdLifecycleEvent(step, {.format = format, .isRewardReceived = hasReward});
        EXPECT_EQ(m_Log.EventNames(), events) << EnumName(step) << ' ' << format;
        // When no ad_result was sent, the lookup finds nothing and reads as empty text, which is
        // why those rows expect one.
        EXPECT_EQ(m_Log.Params("ad_result")["ad_result"].AsString(), result) << EnumName(step) << ' ' << format;
    }
    // One for each of the four paid rows. The loop clears only the analytics log, so these have
    // added up.
    EXPECT_EQ(ServiceLog("attribution").Count("ad_revenue"), 4);
}

TEST_F(AdAnalytics, TheFunnelsEventsCarryTheirParametersInOrder)
{
    const AdReport rewarded{.unitId = "unit",
                            .source = "net",
                            .format = "REWARDED",
                            .placement = "Revive",
                            .waterfall = "fall",
                            .requestKey = "KEY",
                            .rewardData = R"({"Coin":40})",
                            .revenue = 0.002,
                            .isRewardReceived = true,
                            .cacheSize = 2,
                            .storageTime = 1500,
                            .impressionTime = 5200};
    // The steps are sent in their natural order, and the comparison below covers the order of the
    // events as well as that of their parameters.
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, rewarded);
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, rewarded);
    // The same field can go under different names: the cache size is success_num and the unit id
    // appears as ad_unit_name, placement_id or ad_unit_id. In the impression ad_platform is the
    // mediation, in the result it is the source.
    EXPECT_EQ(m_Log.Described(),
              (Names{R"(ad_impression{"currency":"USD","value":0.002,"ad_source":"net","ad_platform":"LocalMediation",)"
                     R"("ad_format":"REWARDED","ad_unit_name":"unit","ad_placement":"Revive","ad_waterfall":"fall",)"
                     R"("request_key":"KEY","success_num":2})",
                     R"(reward_ad_impression{"impression_scene":"Revive","request_key":"KEY","placement_id":"unit",)"
                     R"("ad_storage_time":1500})",
                     R"(reward_ad_over{"impression_scene":"Revive","request_key":"KEY","placement_id":"unit",)"
                     R"("impression_time":5200,"network_name":"net","rewarded":"True"})",
                     R"(ad_result{"ad_format":"REWARDED","ad_unit_id":"unit","ad_placement":"Revive",)"
                     R"("ad_platform":"net","ad_waterfall":"fall","request_key":"KEY","ad_reward":"{\"Coin\":40}",)"
                     R"("ad_result":"Success"})"}));
    EXPECT_EQ(ServiceLog("social").Count("fb_mobile_initiated_checkout"), 1);

    // A reason too long for one parameter goes in pieces, under both of its names.
    m_Log.Clear();
    // 230 characters, with the last 30 different so that a wrong cut would show. At 100 to a piece
    // this gives two full pieces and a rest of 30.
    const std::string reason = std::string(200, 'r') + std::string(30, 's');
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::DisplayFailed,
                                          {.unitId = "unit", .format = "INTER", .failReason = reason});
    const auto pieces = [](const char* key) {
        return Format(R"("{0}_0":"{1}","{0}_1":"{1}","{0}_2":"{2}")", key, std::string(100, 'r'), std::string(30, 's'));
    };
    EXPECT_EQ(m_Log.Described(),
              (Names{R"(ad_result{"ad_format":"INTER","ad_unit_id":"unit","ad_placement":"","ad_platform":"",)"
                     R"("ad_result":"Failed","ad_waterfall":"","request_key":"",)" +
                         pieces("fail_reason") + "}",
                     R"(interstitial_ad_display_failed{"impression_scene":"","request_key":"","placement_id":"unit",)" +
                         pieces("error_massage") + "}"}));
}

TEST_F(AdAnalytics, RequestsLeaveOutWhatIsUnknownAndCutLongReasons)
{
    EventManager::TriggerAdRequestEvent("ad_request", {});
    // An empty cache is a known size, so 0 is reported, while a size left unset is not. The reason
    // of exactly 100 characters still fits and keeps its plain name. One character more splits it,
    // and the last x goes alone into the piece numbered 1.
    EventManager::TriggerAdRequestEvent("ad_filled", {.cacheSize = 0, .failReason = std::string(100, 'x')});
    EventManager::TriggerAdRequestEvent("ad_request_failed", {.failReason = std::string(101, 'x')});
    EXPECT_FALSE(m_Log.Params("ad_request").Has("success_num") || m_Log.Params("ad_request").Has("fail_reason"));
    EXPECT_TRUE(m_Log.Params("ad_filled").Has("success_num") && m_Log.Params("ad_filled").Has("fail_reason"));
    EXPECT_EQ(m_Log.Params("ad_request_failed")["fail_reason_1"], Json("x"));
}

TEST_F(AdAnalytics, TheRewardedHistoryOfEarlierRunsPicksTheCacheSize)
{
    const struct
    {
        const char* before;
        const char* after;
        int cacheSize;
    } cases[] = {
        {"", "2", 2},
        {"1-4-0", "1-4-0-2", 6},
        {"9-9-0-1", "9-9-0-1-2", 2},
        {"9-3-0", "9-3-0-2", 4},
        {"3-0-5-1-2-0-0-4-1-0", "0-5-1-2-0-0-4-1-0-2", 2},
        {"1-2-3-4-5-6-7-8-9-10-11-12", "4-5-6-7-8-9-10-11-12-2", 4},
        {"7-x", "7-x", 2},
    };
    for (const auto& [before, after, cacheSize] : cases)
    {
        Reopen(Clock::Now());
        // The first layer looks at the last two sessions. In 9-9-0-1 they hold one ad, within its
        // limit of 2, so the size is 2. In 1-4-0 they hold four, and the second layer gives 6. For
        // 9-3-0 neither layer fits and the size is 4.
        SetRemoteValue("rewarded_ad_user_layer", R"([{"session_count":2,"max_threshold":2,"cache_size":2},
            {"min_threshold":3,"max_threshold":8,"cache_size":6}])");
        Store::SetString("rewarded_session_count", before);
        EventManager::SessionStart();
        // These two ads belong to the running session and do not affect the choice. If they did,
        // 1-4-0 would end in 0 and 2 and get the first layer's size.
        Pay("REWARDED", 2);
        EXPECT_EQ(Store::GetString("rewarded_session_count"), after);
        EXPECT_EQ(EventManager::RewardedAdsCacheMax(), cacheSize) << before;
    }
}

TEST_F(AdAnalytics, ARewardedAdCountsEvenIfTheHistoryIsLost)
{
    // Overwrites the stored value while a session is running. The next paid ad must begin a
    // history of one session instead of being lost.
    Store::SetInt(EventManager::SESSION_REWARDED_COUNT, 0);
    Pay("REWARDED");
    EXPECT_EQ(Store::GetString("rewarded_session_count"), "1");
}
} // namespace
} // namespace Zorvane
