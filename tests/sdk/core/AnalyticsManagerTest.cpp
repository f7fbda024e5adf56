/*
 * Sends events, currency changes, links and attribution data through the analytics code and reads
 * what reaches each local service. Events sent before the start go into a cache in the store and
 * are replayed once the analytics service is ready, while other calls made that early are lost.
 * AnalyticsAlone runs without any services and so sees the cache itself, whereas Analytics starts
 * them and reads their logs. Reopen stands for another run of the app with the same store, so a
 * test that needs a clean store has to empty it as well.
 */
#include "sdk/core/AnalyticsManager.h"

#include "engine/core/Strings.h"
#include "sdk/SdkTest.h"
#include "sdk/core/AdReport.h"
#include "sdk/core/AttributionManager.h"
#include "sdk/core/EventCache.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvaneAppsFlyerObj.h"
#include "support/GlobalsTest.h"

namespace Zorvane
{
namespace
{
using Analytics = SdkTest;
using AnalyticsAlone = GlobalsTest;

TEST_F(AnalyticsAlone, WithoutServicesEventsAreCachedAndTheRestIsDropped)
{
    // Text that cannot be parsed must not block the cache. It is given up as a whole, and the
    // expected list holds just the three events sent after it.
    Store::SetString(EventCache::CACHED_EVENT_KEY, "[{oops");
    AnalyticsManager::SendEvent("plain");
    AnalyticsManager::SendEvent("one", Value());
    AnalyticsManager::SendEvent("many", {{"format", AdFormat::BANNER}, {"text", "a"}});
    AnalyticsManager::EarnVirtualCurrency("Coin", 5, "Reward", "Shop");
    AnalyticsManager::LevelComplete();
    // The cache keeps raw values: an enum as its number and an empty value as null. They are
    // turned into text only when the events are replayed or sent directly. The currency and level
    // events leave no trace here.
    EXPECT_EQ(Store::GetString(EventCache::CACHED_EVENT_KEY),
              R"([{"eventName":"plain","parameters":{}},{"eventName":"one","parameters":{"param":null}},)"
              R"({"eventName":"many","parameters":{"format":2,"text":"a"}}])");
    // The level itself is counted even though its event is dropped.
    EXPECT_EQ(StatusManager::Levels(), 1);
}

TEST_F(Analytics, TheCacheKeepsTheNewestEventsOverRunsAndIsReplayedFirst)
{
    const int sent = EventCache::Capacity + 5;
    for (int i = 0; i < sent; ++i)
    {
        // Splits the events over two runs, so the cache has to be read back from the store and
        // extended, not begun anew.
        if (i == 20)
            Reopen(Clock::Now());
        AnalyticsManager::SendEvent("early", i);
    }
    StartSdk();

    const std::vector<Json> entries = ServiceLog().Entries();
    ASSERT_EQ(ServiceLog().Count("early"), EventCache::Capacity);
    // Five events more than fit were sent, so those numbered 0 to 4 have been pushed out. Looking
    // entries up by position also proves that the replay comes before anything the start itself
    // sends, in the order of sending.
    EXPECT_EQ(entries[0]["params"]["param"], Json(5));
    EXPECT_EQ(entries[EventCache::Capacity - 1]["params"]["param"], Json(sent - 1));
    EXPECT_FALSE(Store::HasKey(EventCache::CACHED_EVENT_KEY));
}

TEST_F(Analytics, ValuesAreTypedAndOnlyTheAnalyticsServiceGetsTheCommonOnes)
{
    // The handler runs while an event is being sent and adds to the common parameters. It has to
    // subscribe before the first event that is checked.
    ZorvEventHandler::OnPublicParamsEvent().Subscribe(&m_Game, [](ValueMap& map) { map.Set("pub_stage", 2); });
    StartAnalytics();
    AnalyticsManager::SendEvent("typed", {{"i", 3}, {"f", 0.1f}, {"b", true}, {"e", AdFormat::INTER}, {"n", {}}});
    AnalyticsManager::SpendVirtualCurrency("Coin", 30, "Prop", "Shop");

    // Common parameters stand before the event's own. A bool becomes the text True, an enum its
    // name and an empty value an empty text, while numbers stay numbers.
    const std::string common = R"("pub_stage":2,"network_state":0,"sdk_version":"2.0.0",)";
    const std::string own = R"("i":3,"f":0.1,"b":"True","e":"INTER","n":"")";
    EXPECT_EQ(ServiceLog().Params("typed").Dump(), '{' + common + own + '}');
    // The third argument is reported as type and the fourth as cart, and cart is written first.
    EXPECT_EQ(ServiceLog().Params("spend_virtual_currency").Dump(),
              '{' + common + R"("virtual_currency_name":"Coin","value":30,"cart":"Shop","type":"Prop"})");
    EXPECT_EQ(ServiceLog("social").Params("typed").Dump(), '{' + own + '}');
    EXPECT_EQ(ServiceLog("social").EventNames(), Names{"typed"});
}

TEST_F(Analytics, OnlyTheFirstStartCountsAndOnlyEventsWaitForIt)
{
    AnalyticsManager::UserProperty("early", "yes");
    AnalyticsManager::SetUserId("player");
    int firstReady = 0;
    int secondReady = 0;
    AnalyticsManager::Initialize([&] { ++firstReady; });
    // Comes while the first start is still under way, and the call a second later comes after it.
    // Neither callback is ever run, so callers cannot use a repeated Initialize to learn that
    // analytics is ready.
    AnalyticsManager::Initialize([&] { ++secondReady; });
    RunSeconds(1);
    AnalyticsManager::Initialize([&] { ++secondReady; });
    RunSeconds(1);
    EXPECT_EQ(firstReady, 1);
    EXPECT_EQ(secondReady, 0);
    // The property and the user id were set before the start. Unlike events they are not cached,
    // so no entry for them may turn up.
    for (const Json& entry : ServiceLog().Entries())
        EXPECT_FALSE(entry.Has("user_property") || entry.Has("user_id")) << entry.Dump();
}

TEST_F(Analytics, OneValueIsSentAsParamAndNothingAsNoParameterUnlessItWasCached)
{
    // In the cache the empty value is stored as a parameter named param, and the replay keeps it
    // as an empty text. Sent directly, the same value gives an event with no parameters of its
    // own.
    AnalyticsManager::SendEvent("early", Value());
    StartSdk();
    AnalyticsManager::SendEvent("one", AdFormat::REWARDED);
    AnalyticsManager::SendEvent("none", Value());
    EXPECT_EQ(ServiceLog().OwnParams("early").Dump(), R"({"param":""})");
    EXPECT_EQ(ServiceLog().OwnParams("one").Dump(), R"({"param":"REWARDED"})");
    EXPECT_EQ(ServiceLog().OwnParams("none").Dump(), "{}");
    // The analytics service is ready before the social network, so it alone hears the cached events.
    EXPECT_EQ(ServiceLog("social").Count("early"), 0);
    EXPECT_EQ(ServiceLog("social").Params("one").Dump(), R"({"param":"REWARDED"})");
    EXPECT_EQ(ServiceLog("social").Count("none"), 1);
    EXPECT_TRUE(ServiceLog("social").Params("none").IsNull());
}

TEST_F(Analytics, TheReferrerIsSentInPiecesCutBetweenCharacters)
{
    // Each of these characters takes two bytes in UTF-8. A limit counted in bytes would give
    // pieces of 50; the expected 100, 100 and 50 show that characters are counted.
    const auto accents = [](int count) { return Strings::EncodeUtf8(std::u32string(count, U'é')); };
    Settings::Set("install.referrer", accents(250));
    StartSdk();
    EXPECT_EQ(ServiceLog().Params("analytic_referrer"),
              Json::Object({{"referrer_0", accents(100)}, {"referrer_1", accents(100)}, {"referrer_2", accents(50)}}));

    Reopen(Clock::Now());
    Settings::Set("install.referrer", "");
    StartSdk();
    EXPECT_EQ(ServiceLog().Params("analytic_referrer"), Json::Object());
}

TEST_F(Analytics, ADeferredLinkNamesTheCampaign)
{
    // In the first row the scheme and host match in spite of their case, %20 and + both become
    // spaces, and the fragment is not searched for parameters. In the second the broken escape
    // stays as it is and one exception is reported, and a pair with two equals signs is ignored. A
    // matching link without a campaign makes it organic. With another host or scheme no event is
    // sent and the campaign from the attribution service stays.
    const struct
    {
        const char* link;
        const char* reported;
        const char* campaign;
        size_t exceptions;
    } cases[] = {
        {"Analysis://AUTHORITY/x?campaign=c%201&adset=s+1#ad=no", R"({"campaign":"c 1","adset":"s 1","ad":"null"})",
         "c 1", 0},
        {"analysis://authority?campaign=50%&ad=a=b", R"({"campaign":"50%","adset":"null","ad":"null"})", "50%", 1},
        {"analysis://authority", R"({"campaign":"null","adset":"null","ad":"null"})", "organic", 0},
        {"analysis://authority.example.org?campaign=c", "null", "summer", 0},
        {"https://authority?campaign=c", "null", "summer", 0},
    };
    for (const auto& [link, reported, campaign, exceptions] : cases)
    {
        // Empties the store as well, so that a campaign kept from the previous case cannot decide
        // this one.
        Store::DeleteAll();
        Reopen(Clock::Now());
        Settings::Set("attribution.campaign", "summer");
        Settings::Set("social.deferred_link", link);
        StartSdk();
        EXPECT_EQ(ServiceLog().Params("trafficsource").Dump(), reported) << link;
        EXPECT_EQ(AttributionManager::GetCampaign(), campaign) << link;
        EXPECT_EQ(ServiceLog("crash_reports").Entries().size(), exceptions) << link;
    }
}

TEST_F(Analytics, TheFirstReadableConversionDataDecidesTheCampaign)
{
    StartAnalytics();
    Names announced;
    ZorvEventHandler::OnAttributionEvent().Subscribe(&m_Game, [&](const Attribution& from) {
        announced = {from.campaign, from.adset, from.ad};
    });
    // The first text is unreadable and does not use up the one chance. The second is taken, and
    // the third comes too late to change anything.
    for (const char* data : {"{oops", R"({"is_first_launch":true,"campaign":"summer","adgroup_id":7})",
                             R"({"is_first_launch":false,"campaign":"winter"})"})
        ZorvaneAppsFlyerObj::onConversionDataSuccess(data);

    // Game code gets text throughout, with null spelled out for the missing adset. The event below
    // keeps the 7 as a number.
    EXPECT_EQ(announced, (Names{"summer", "null", "7"}));
    EXPECT_EQ(AttributionManager::GetCampaign(), "summer");
    EXPECT_EQ(ServiceLog().Count("af_attribution"), 1);
    EXPECT_EQ(ServiceLog().Params("af_attribution").Dump(), R"({"campaign":"summer","adset":"null","ad":7})");
}

TEST_F(Analytics, PurchasesReachAttributionOnlyWithADeveloperKey)
{
    StartSdk();
    ZorvEventHandler::PurchaseTrackEvent(1.99, "EUR", "order 1");
    // Revenue and quantity are passed on as text, not as numbers.
    EXPECT_EQ(ServiceLog("attribution").Params("af_purchase").Dump(),
              R"({"af_currency":"EUR","af_revenue":"1.99","af_quantity":"1","af_order_id":"order 1"})");

    Reopen(Clock::Now());
    Settings::Set("attribution.dev_key", "");
    StartSdk();
    ZorvEventHandler::PurchaseTrackEvent(1.99, "EUR", "order 2");
    // The new run begins with an empty log, so the entry of order 1 no longer shows here either.
    EXPECT_TRUE(ServiceLog("attribution").Entries().empty());
}
} // namespace
} // namespace Zorvane
