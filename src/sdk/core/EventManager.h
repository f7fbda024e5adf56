#pragma once

#include "sdk/core/AdReport.h"
#include "sdk/core/ValueMap.h"

namespace Zorvane
{
struct EventConfig;

// What an accrue rule counts.
NAMED_ENUM(AccrueEventId, None, Interstitial, Rewarded, Level, FullscreenAd);

// Turns ads and the player's activity into analytics events: the ad funnel, and the conversion events whose rules come
// from the remote configuration. It has nothing to do with the game's event bus of the same name.
class EventManager
{
public:
    // Ads (EventManager.Ads.cpp).

    // `eventName` is "ad_request", "ad_filled" or "ad_request_failed".
    static void TriggerAdRequestEvent(std::string_view eventName, const AdRequestReport& request);
    // Only DisplayFailed, RevenuePaid and Dismiss lead to events.
    static void TriggerAdLifecycleEvent(AdLifecycle adLifecycle, const AdReport& ad);
    static void HandleAdRevenuePaidEvent(const AdReport& ad);
    static void HandleDisplayFailedEvent(const AdReport& ad);
    static void HandleDismissEvent(const AdReport& ad);
    // Adds a text unless it is empty; one too long for a parameter goes in pieces, as "key_0", "key_1" and so on.
    static void DealLongParam(ValueMap& map, std::string_view key, std::string_view value);

    // Rewarded ads watched in each of the latest runs (EventManager.Rewarded.cpp).

    // The storage key of this run's count. The braces are part of it.
    static constexpr auto SESSION_REWARDED_COUNT = "{0}_session_rewarded";
    // Opens this run's count, when the ad service is ready.
    static void SessionStart();
    static void SaveSessionRewardedAd();
    // How many rewarded ads to keep ready for a player with this history. It is worked out once per run.
    static int64_t RewardedAdsCacheMax();

    // Conversion rules (EventManager.cpp).

    // Parses the rule lists that are missing.
    static void InitializeEventConfig();
    // Forgets the rule lists, so that they are parsed from the new remote values.
    static void OnConfigUpdated();
    // Whether the rule may fire now. Starts its next period if that is due.
    static bool CheckEventConfig(const EventConfig& rule);
    static void TriggerAccrueEvent(AccrueEventId accrueEventId);
    static void TriggerTcpaEvent(double revenue);
    static void TriggerTroasEvent(double revenue);
    static void TriggerSessionEvent();
    static void HandleLevelSuccessEvent();
    static void TriggerFullscreenAdAccrueEvent();
    static void TriggerFullscreenIAPEvent(double revenue, std::string_view currency);

    // Active days (EventManager.ActiveDays.cpp).

    // Makes the day's events due.
    static void OnNewActiveDay(bool isConsecutive);
    static void TriggerActiveEvent(bool consecutive);
    // After each fetch: the active-day events that are due, then the session rules.
    static void TriggerRemoteConfigEvents();
};
} // namespace Zorvane
