/*
 * Builds the default offer schedule as JSON text from a fixed table, with one beginner offer
 * beside the weekday offers.
 */
#include "app/definitions/RemoteConfigDefine.h"

#include "engine/core/Json.h"

namespace
{
struct WeekdayOffer
{
    const char* m_Id;
    const char* m_Icon;
    int m_Days;
    bool m_IsLowOffer;
    int m_Weekday;
};

// Weekdays 1 to 6 come twice, first with the low-offer flag and then without. The row for day 6
// lasts 2 days, so the six rows of a half cover 5 x 1 + 2 = 7 days.
constexpr WeekdayOffer WeekdayOffers[] = {
    {"zq_offer_w1_11", "sale3", 1, true, 1},  {"zq_offer_w2_8", "sale1", 1, true, 2},
    {"zq_offer_w3_9", "sale2", 1, true, 3},   {"zq_offer_w4_11", "sale3", 1, true, 4},
    {"zq_offer_w5_7", "sale1", 1, true, 5},   {"zq_offer_w67_12", "sale2", 2, true, 6},
    {"zq_offer_w1_22", "sale3", 1, false, 1}, {"zq_offer_w2_16", "sale1", 1, false, 2},
    {"zq_offer_w3_39", "sale2", 1, false, 3}, {"zq_offer_w4_18", "sale3", 1, false, 4},
    {"zq_offer_w5_24", "sale1", 1, false, 5}, {"zq_offer_w67_28", "sale2", 2, false, 6},
};
} // namespace

std::string RemoteConfigDefine::default_iap_offer_config()
{
    Json week = Json::Array();
    for (const WeekdayOffer& offer : WeekdayOffers)
    {
        week.Add(Json::Object({
            {"id", offer.m_Id},
            {"icon", offer.m_Icon},
            {"duration", offer.m_Days},
            {"low_offer", offer.m_IsLowOffer},
            {"weekday", offer.m_Weekday},
        }));
    }
    // A weekday of -1 matches no row of the table. This offer has no low_offer entry, so a reader
    // can't count on finding one.
    const Json beginner =
        Json::Object({{"id", "zq_offer_beginner_2"}, {"icon", "sale1"}, {"duration", 3}, {"weekday", -1}});
    return Json::Object({{"offer_baseline", 4}, {"beginner_offer", beginner}, {"weekday_offer", week}}).Dump();
}
