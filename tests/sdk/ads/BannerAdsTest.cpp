/*
 * Hands revenue reports straight to the banner's callback and compares the impression count with
 * one taken beforehand. No time runs in between, so the banner's own impressions cannot blur the
 * result.
 */
#include "sdk/ads/AdsTest.h"

#include "sdk/ads/BannerAds.h"
#include "sdk/core/ZorvLogger.h"
#include "services/ZorvMaxAdsManager.h"

using namespace Zorvane;

TEST_F(AdsTest, AnUnreadableRevenueOfTheManagersBannerIsLoggedAndLeftOut)
{
    StartAds({{"banner_logic_config", true}});
    ZorvLogger::SetVerboseLogging(true);
    const int impressions = ServiceLog().Count("banner_ad_impression");
    // A cut-off text, a list, and an object without its adUnitId: each is logged once and counts
    // as no impression.
    for (const char* json : {"{\"revenue\":", "[]", R"({"revenue":0.001,"networkName":"Sparrow"})"})
        BannerAds::Instance().HandleBackgroundCallback(AdsManagerEvent::BannerRevenuePaid, json, {});
    EXPECT_EQ(TimesLogged("Unreadable ad"), 3);
    EXPECT_EQ(ServiceLog().Count("banner_ad_impression"), impressions);

    BannerAds::Instance().HandleBackgroundCallback(AdsManagerEvent::BannerRevenuePaid,
                                                   R"({"adUnitId":"strip","revenue":0.001})", {});
    EXPECT_EQ(ServiceLog().Count("banner_ad_impression"), impressions + 1);
}
