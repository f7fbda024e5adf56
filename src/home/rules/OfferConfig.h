#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

// One sale offer. Dialogs are given it by value.
struct OfferData
{
    // The product's.
    std::string id;
    // Its look: "sale1", "sale2", or anything else for the third.
    std::string icon;
    // In days.
    int duration = 0;
    // The day a weekday offer starts on, Sunday being 0.
    int weekday = 0;
    std::string preview_url;
    // A weekday offer for players who have spent no more than the baseline.
    bool low_offer = false;
    // Filled in when the offer is chosen.
    DateTime endDate;
    DateTime date_start;

    // 0, 1 or 2, by `icon`.
    int LookIndex() const { return icon == "sale1" ? 0 : (icon == "sale2" ? 1 : 2); }

    JSON_MEMBERS(id, icon, duration, weekday, preview_url, low_offer, endDate, date_start)
};

// The schedule of sale offers, as the remote configuration gives it. Earlier kinds of offer win over later ones.
struct OfferConfig
{
    // A player who has spent more than this gets the high offers.
    double offer_baseline = 0;
    std::optional<OfferData> beginner_offer;
    std::vector<OfferData> date_offer;
    std::vector<OfferData> weekday_offer;
    std::vector<OfferData> common_offer_low;
    std::vector<OfferData> common_offer_high;

    JSON_MEMBERS(offer_baseline, beginner_offer, date_offer, weekday_offer, common_offer_low, common_offer_high)
};
