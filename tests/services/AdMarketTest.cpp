/*
 * Checks the simulated ad market, first by itself and then behind the local ads manager. A load
 * names a format and a unit; the unit's floor is compared with the market price, and the answer, a
 * fill or an error, comes once time has run on. The manager turns these answers into named events
 * with JSON arguments and keeps each filled ad until it is shown or destroyed. An ad is picked out
 * by its unit together with its cache time, since one unit can hold several ads.
 */
#include "services/ads/AdMarket.h"

#include "engine/core/Settings.h"
#include "sdk/SdkTest.h"
#include "services/LocalAdsManager.h"

#include <set>

namespace
{
class AdMarketTest : public SdkTest
{
protected:
    AdMarketTest()
    {
        // The price decides the cases below: a floor of 15 lies above it and gets no fill, while
        // 12 just meets it and does.
        Settings::Set("ads.market_price", 12.0);
        Settings::Set("ads.app_open_unit", "welcome");
    }

    static constexpr auto Floors = R"({"interstitial":[{"aid":"i15","ecpm":15},{"aid":"i12","ecpm":12},
        {"aid":"i2","ecpm":2}],"rewarded":[{"aid":"r4","ecpm":4}]})";
};

TEST_F(AdMarketTest, EachLoadGetsOneLaterAnswerThatItsFloorAndTheMarketPriceDecide)
{
    const struct
    {
        AdKind kind;
        std::string unit;
        // The eCPM that a fill reaches, or the error.
        double floor;
        // The empty value stands for a fill.
        AdErrorCode error;
    } cases[] = {
        {AdKind::INTER, "i15", 0, AdErrorCode::NoFill},
        {AdKind::INTER, "i12", 12, {}},
        {AdKind::INTER, "i2", 2, {}},
        {AdKind::INTER, "i2", 2, {}},
        {AdKind::REWARDED, "r4", 4, {}},
        {AdKind::REWARDED, "i2", 0, AdErrorCode::UnknownUnit},
        {AdKind::INTER, Settings::Text("ads.interstitial_unit"), 0, {}},
        {AdKind::REWARDED, Settings::Text("ads.rewarded_unit"), 0, {}},
        {AdKind::APPOPEN, "welcome", 0, {}},
    };
    AdMarket market(Floors);
    std::vector<AdMarket::LoadResult> answers;
    // All the loads are made before time moves on. The answers are later matched to the cases by
    // index, so they must come in the order of the requests.
    for (const auto& request : cases)
        market.Load(request.kind, request.unit,
                    {&m_Game, [&](const AdMarket::LoadResult& result) { answers.push_back(result); }});
    EXPECT_TRUE(answers.empty()) << "no answer comes inside the call";
    RunSeconds(2);
    ASSERT_EQ(answers.size(), std::size(cases));

    for (size_t i = 0; i < answers.size(); ++i)
    {
        const auto& [kind, unit, floor, error] = cases[i];
        SCOPED_TRACE(unit);
        if (error != AdErrorCode{})
        {
            ASSERT_TRUE(std::holds_alternative<MediationError>(answers[i]));
            EXPECT_EQ(std::get<MediationError>(answers[i]).m_Code, error);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<MediatedAd>(answers[i]));
        const MediatedAd& ad = std::get<MediatedAd>(answers[i]);
        EXPECT_EQ(ad.m_Format, EnumName(kind));
        EXPECT_EQ(ad.m_UnitId, unit);
        // Revenue is per impression and eCPM per thousand, so 0.0125 is an eCPM of 12.5. For a
        // floor of 12 the result must lie between 12 and 13.2, both excluded; a unit without a
        // floor only has to earn more than 0.
        const double ecpm = ad.m_Revenue * 1000;
        EXPECT_GT(ecpm, floor);
        if (floor > 0)
        {
            EXPECT_LT(ecpm, floor * 1.1) << "a fill stays below the next floor";
        }
    }
    // A waterfall that always met the same revenue would climb for ever.
    EXPECT_NE(std::get<MediatedAd>(answers[2]).m_Revenue, std::get<MediatedAd>(answers[3]).m_Revenue);
}

TEST_F(AdMarketTest, TheAdsManagerNamesEachFillByItsOwnCacheTime)
{
    LocalAdsManager manager(std::make_shared<AdMarket>(Floors));
    std::vector<Json> loaded;
    std::vector<std::string> events;
    manager.initialize(false, {&m_Game, [&](const std::string& function, const std::string& args, const std::string&) {
                                   events.push_back(function);
                                   if (function == AdsManagerEvent::InterstitialLoaded)
                                       loaded.push_back(*Json::Parse(args));
                               }});
    // Two loads of the same unit must give two separate ads. The last unit asks 15 of a market
    // that pays 12, so it ends in the one failure.
    for (const char* unit : {"i2", "i2", "i12", "i15"})
        manager.loadInterstitialMaxAds(unit, "");
    EXPECT_TRUE(events.empty());
    RunSeconds(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{AdsManagerEvent::InterstitialLoaded, AdsManagerEvent::InterstitialLoaded,
                                        AdsManagerEvent::InterstitialLoaded, AdsManagerEvent::InterstitialLoadFailed}));
    ASSERT_EQ(loaded.size(), 3u);
    std::set<int64_t> cacheTimes;
    for (const Json& ad : loaded)
    {
        EXPECT_EQ(ad["adFormat"], Json("INTER"));
        EXPECT_TRUE(ad["isCached"].AsBool());
        cacheTimes.insert(ad["cacheTime"].AsLong());
    }
    // A set drops duplicates, so three entries mean that even ads loaded in the same moment got
    // different cache times.
    EXPECT_EQ(cacheTimes.size(), 3u);

    // The ad that a show names is used up, and only that one.
    for (const Json& ad : loaded)
        if (ad != loaded[0])
            manager.destroyInterstitial(ad["adUnitId"].AsString(), ad["cacheTime"].AsLong());
    // The two other ads are gone, including one of the same unit, and the first is still ready.
    EXPECT_TRUE(manager.isInterstitialReady());
    events.clear();
    // This ad was destroyed. The show must fail and not fall back on the other ad of unit i2.
    manager.showInterstitial("i2", loaded[1]["cacheTime"].AsLong(), "Complete", "{}");
    RunSeconds(1);
    EXPECT_EQ(events, std::vector<std::string>{AdsManagerEvent::InterstitialDisplayFailed});
    manager.showInterstitial("i2", loaded[0]["cacheTime"].AsLong(), "Complete", "{}");
    RunSeconds(1);
    // The list was not cleared after the failed show, so that event still leads.
    EXPECT_EQ(events, (std::vector<std::string>{AdsManagerEvent::InterstitialDisplayFailed,
                                                AdsManagerEvent::InterstitialDisplayed,
                                                AdsManagerEvent::InterstitialRevenuePaid}));
    EXPECT_FALSE(manager.isInterstitialReady());
}
} // namespace
