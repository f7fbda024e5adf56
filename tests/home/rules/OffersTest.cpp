/*
 * Sets the clock, the remote schedule and the player's history, and checks which offer the shop
 * then picks and when its dialogs pop up. Asking for the current offer can move the stored
 * rotation on, so the days have to be asked in the order given and each answer depends on those
 * before it. The install date is stored before the test bodies run, as the beginner offer counts
 * from it.
 */
#include "app/definitions/RemoteConfigDefine.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "home/rules/IAPManager.h"
#include "support/EconomyTest.h"
#include "support/Services.h"

namespace
{
struct OffersTest : EconomyTest
{
    // Installed on Monday 10 March.
    OffersTest()
    {
        PlayerPrefsUtil::SetString(GameDefine::AppFirstOpen, std::to_string(DateTime(2025, 3, 10, 9).ToBinary()));
    }

    void Configure(const std::string& json) { SetRemoteValue(RemoteConfigDefine::iap_offer_config, json); }

    // Its id and its end.
    std::string OfferAtNoon(const std::string& date)
    {
        SetNow(date + " 12:00:00");
        const std::optional<OfferData> offer = m_Shop.CurrentOffer();
        return offer ? offer->id + offer->endDate.ToString(" MM-dd HH") : "none";
    }

    IAPManager& m_Shop = IAPManager::Instance();
};
} // namespace

TEST_F(OffersTest, TheDefaultScheduleFollowsTheInstallTheWeekdayAndTheMoneySpent)
{
    Configure(RemoteConfigDefine::default_iap_offer_config());
    // The beginner offer covers the day of the install and the two after it, up to midnight on the
    // 13th. Then the weekday decides: Thursday the 13th has its own offer, and Saturday and Sunday
    // share one that ends on Monday.
    EXPECT_EQ(OfferAtNoon("2025-03-10"), "zq_offer_beginner_2 03-13 00");
    EXPECT_EQ(OfferAtNoon("2025-03-12"), "zq_offer_beginner_2 03-13 00");
    EXPECT_EQ(OfferAtNoon("2025-03-13"), "zq_offer_w4_11 03-14 00");
    EXPECT_EQ(OfferAtNoon("2025-03-15"), "zq_offer_w67_12 03-17 00");
    EXPECT_EQ(OfferAtNoon("2025-03-16"), "zq_offer_w67_12 03-17 00");

    Buy(IAPManager::BeginnerOfferID);
    // Back on the day of the install, the beginner offer has been bought and Monday's own offer
    // takes its place.
    EXPECT_EQ(OfferAtNoon("2025-03-10"), "zq_offer_w1_11 03-11 00");

    // Tries both sides of the limit: a total of 4 still gets the low offers, and 4.01 does not.
    for (const char* total : {"4", "4.01"})
    {
        PlayerPrefsUtil::SetString("TotalPurchaseValue", total);
        // The 17th to the 23rd is a whole week from Monday to Sunday, so every weekday's offer
        // must have a product with a rate.
        for (int day = 17; day < 24; ++day)
        {
            Clock::SetNow(DateTime(2025, 3, day));
            const OfferData offer = m_Shop.CurrentOffer().value();
            EXPECT_EQ(offer.low_offer, total == std::string("4"));
            ASSERT_TRUE(m_Shop.GetProductData(offer.id)) << offer.id;
            EXPECT_GT(m_Shop.GetProductData(offer.id)->m_Rate, 0);
        }
    }
}

TEST_F(OffersTest, DateOffersBeatWeekdayOffersWhichBeatTheDailyRotation)
{
    Configure(R"({"date_offer": [{"id": "dated", "duration": 2, "date_start": "2025-03-11T18:00:00"}],
                  "weekday_offer": [{"id": "whole_week", "duration": 7, "weekday": 1, "low_offer": true},
                                    {"id": "midweek", "duration": 2, "weekday": 3, "low_offer": true}],
                  "common_offer_low": [{"id": "a", "duration": 1}, {"id": "b", "duration": 3}]})");
    // Asking twice on the 10th does not move the rotation. The dated offer already counts at noon
    // on the 11th, before its start at 18:00, and gives way on the 13th. The days it covers use up
    // no turn, so the 14th gets b. The 15th goes on to a, although b's end was the 17th.
    const std::pair<const char*, const char*> days[] = {
        {"2025-03-10", "a 03-11 00"},     {"2025-03-10", "a 03-11 00"},       {"2025-03-11", "dated 03-13 18"},
        {"2025-03-12", "dated 03-13 18"}, {"2025-03-13", "midweek 03-14 00"}, {"2025-03-14", "b 03-17 00"},
        {"2025-03-15", "a 03-16 00"},
    };
    for (const auto& [date, offer] : days)
        EXPECT_EQ(OfferAtNoon(date), offer) << date;

    // A stored index outside the list must still lead to one of its two entries, and -3 gives b.
    PlayerPrefsUtil::SetInt("OfferIndex", -3);
    EXPECT_EQ(OfferAtNoon("2025-03-15"), "b 03-18 00");
}

TEST_F(OffersTest, AnUnusableScheduleGivesNoOffer)
{
    // Covers empty and broken text, the wrong kinds of value, an empty list, and a schedule with
    // offers for high spenders alone, which this player is not.
    for (const char* json : {"", "{oops", "[]", R"({"weekday_offer": 3})", R"({"common_offer_low": []})",
                             R"({"common_offer_high": [{"id": "a", "duration": 1}]})"})
    {
        Configure(json);
        EXPECT_EQ(OfferAtNoon("2025-03-10"), "none") << json;
    }
    // A schedule without an offer must leave the rotation untouched, so not even a first index is
    // stored.
    EXPECT_FALSE(PlayerPrefsUtil::Exists("OfferIndex"));

    Configure(R"({"common_offer_low": [{"id": "over", "duration": 0}]})");
    EXPECT_EQ(OfferAtNoon("2025-03-10"), "none");
}

TEST_F(OffersTest, TheOfferPopsUpDailyAndTheNoticeEveryThirdDayUntilThePlayerPays)
{
    // Both players are below their level: 3 is too early with the old guide and 6 with the new
    // one. The new one is enough at 7.
    for (const auto& [isOldGuide, level] : {std::pair(true, 3), std::pair(false, 6)})
    {
        PlayerDataModule::Instance().SetIsUseOldGuide(isOldGuide);
        ReachLevel(level);
        EXPECT_FALSE(m_Shop.ShowOfferSaleDialog());
    }
    ReachLevel(7);

    std::vector<int> offerDays, noticeDays;
    // Repeated days stand for opening the game twice, and the 11th after the 16th for a clock that
    // was set back. Neither pops up the offer again. On the 19th the player has paid, which stops
    // the notice but not the offer.
    for (int day : {10, 10, 11, 12, 12, 13, 14, 15, 16, 11, 19})
    {
        Clock::SetNow(DateTime(2025, 3, day, 8));
        m_Shop.SetIsPurchaseUser(day == 19);
        m_Shop.UpdateShowData();
        if (m_Shop.ShowOfferSaleDialog())
            offerDays.push_back(day);
        if (m_Shop.ShowRemoveAdsNoticeDialog())
            noticeDays.push_back(day);
    }
    EXPECT_EQ(offerDays, (std::vector{10, 11, 12, 13, 14, 15, 16, 19}));
    EXPECT_EQ(noticeDays, (std::vector{12, 13, 16}));
    // The notice is still on top, although the offer was shown again on the 19th, after the last
    // notice.
    EXPECT_EQ(TopDialog(), UIPath::RemoveAdsNoticeDialog);
}
