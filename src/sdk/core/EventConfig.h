#pragma once

#include "engine/core/Json.h"

#include <limits>

// The records of the remote values that steer the EventManager. Their members are spelt as the JSON spells them.
namespace Zorvane
{
// One conversion rule.
struct EventConfig
{
    // An event that must have been sent so many times before the rule counts or fires.
    struct PreEvent
    {
        std::string event_name;
        int send_threshold = 0;

        JSON_MEMBERS(event_name, send_threshold)
    };

    // The name of the AccrueEventId that an accrue rule counts.
    std::string id = "None";
    // What is sent to analytics. The rule's storage keys begin with it too.
    std::string event_name;
    std::string adjust_event_token;
    // What is sent to attribution, if anything.
    std::string af_event_name;
    // "AddedToWishlist" or "AddedToCart", for an accrue rule that also tells the social network.
    std::string fb_map_event;
    // At most once in a period.
    bool is_single = false;
    // The rule's window in hours since the install, or in days if is_date. An empty window means always.
    int time_begin = 0;
    int time_end = -1;
    // The count, or the revenue in US dollars, at which the rule fires.
    int thresold_int = 0;
    float thresold_float = 0;
    // In hours; 0 or less means one endless period.
    int event_reset_period = -1;
    bool is_date = false;
    // Scales the revenue that a tROAS rule reports.
    float value_rate = 1;
    std::vector<PreEvent> pre_events;
    std::vector<std::string> campaigns;

    JSON_MEMBERS(id, event_name, adjust_event_token, af_event_name, fb_map_event, is_single, time_begin, time_end,
                 thresold_int, thresold_float, event_reset_period, is_date, value_rate, pre_events, campaigns)

    std::string ToString() const;
};

// The events of the first active days. Each list names one for each day, and holds until the install is older than
// its threshold.
struct ActiveConfig
{
    int accrue_days_threshold = 0;
    int consecutive_days_threshold = 0;
    std::vector<std::string> gg_accrue_event_name;
    std::vector<std::string> gg_consecutive_event_name;
    std::vector<std::string> adjust_accrue_event_token;
    std::vector<std::string> adjust_consecutive_event_token;

    JSON_MEMBERS(accrue_days_threshold, consecutive_days_threshold, gg_accrue_event_name, gg_consecutive_event_name,
                 adjust_accrue_event_token, adjust_consecutive_event_token)
};

// At this count of full-screen ads, the social network is told of a purchase at this price.
struct FullscreenAdConfig
{
    int threshold = 0;
    float price = 0;

    JSON_MEMBERS(threshold, price)
};

// How many rewarded ads to keep ready for a player whose busiest of the latest runs lies within the thresholds.
struct RewardedAdCacheLayer
{
    int session_count = 3;
    int min_threshold = 0;
    int max_threshold = std::numeric_limits<int>::max();
    int cache_size = 4;

    JSON_MEMBERS(session_count, min_threshold, max_threshold, cache_size)
};
} // namespace Zorvane
