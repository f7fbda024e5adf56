/*
 * Runs the conversion rules that the remote configuration supplies. A rule trigger takes a copy of
 * its type's rules, lets CheckEventConfig() sift them, adds to a stored count or sum unless it is
 * a session rule, and calls Fire() when the threshold is met. Progress is stored under keys made
 * from the rule's event name, so it outlasts the run, and rules with the same event name share it.
 * The full-screen triggers use fixed keys instead.
 */
#include "sdk/core/EventManager.h"

#include "engine/core/JsonRecord.h"
#include "engine/storage/Store.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/AnalyticsPreference.h"
#include "sdk/core/EventConfig.h"
#include "sdk/core/FacebookPlatform.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvLogger.h"
#include "services/AnalyticsService.h"

#include <map>

namespace Zorvane
{
namespace
{
enum class EventType
{
    tCPA,
    tROAS,
    Accrue,
    Session,
};

// A rule's storage keys: its count or revenue, how often it fired, and the period that those two belong to.
constexpr auto ValueKey = "{0}_value";
constexpr auto FrequencyKey = "{0}_frequency";
constexpr auto PeriodKey = "{0}_times";

constexpr auto FullscreenCounter = "fb_fullscreen_ad";
// An event, a counter, and the key that marks its threshold as reached for good.
constexpr auto FullscreenRevenue = "aeo_revenue_fullscreen_iap";
constexpr int FullscreenRevenueHours = 24;

struct Rules
{
    std::map<EventType, std::vector<EventConfig>> eventDict;
    // Unlike the others, these are kept for the whole run.
    std::vector<FullscreenAdConfig> fullscreenEventList;
};

// False if the text is unreadable.
template <class T>
bool ParseIfMissing(std::vector<T>& list, std::string (*remoteText)())
{
    // A filled list is not read again, and empty remote text is no error; both give true, so that
    // the next list gets its turn.
    const std::string text = list.empty() ? remoteText() : "";
    if (text.empty())
        return true;
    std::optional<std::vector<T>> parsed = FromJson<std::vector<T>>(text);
    if (parsed)
        list = std::move(*parsed);
    else
        ZorvLogger::LogError("Parse event remote config failed. Not a list of rules: " + text);
    return parsed.has_value();
}

// A copy, since what a rule sets off may replace the lists.
std::vector<EventConfig> RulesOf(EventType type)
{
    // Tries to fill empty lists at each call, so rules that arrive late, or after
    // OnConfigUpdated() cleared the old ones, are picked up here.
    EventManager::InitializeEventConfig();
    return Global<Rules>().eventDict[type];
}

// Starts the counter afresh once the install has aged into another period.
void EnterPeriod(std::string_view name, int periodHours)
{
    // Periods run from the install and not from midnight: with 24 hours, ages 0 to 23 are period 0
    // and 24 to 47 are period 1. The length must be above 0, as it divides.
    const int period = StatusManager::Hours() / periodHours;
    if (period == Store::GetInt(Format(PeriodKey, name)))
        return;
    Store::SetInt(Format(PeriodKey, name), period);
    Store::DeleteKey(Format(FrequencyKey, name));
    Store::DeleteKey(Format(ValueKey, name));
}

bool IsInWindow(const EventConfig& rule)
{
    // The default times, 0 and -1, also fall under this, so a rule that sets none is open.
    if (rule.time_begin >= rule.time_end)
        return true;
    return rule.is_date ? StatusManager::InDayRange(rule.time_begin, rule.time_end)
                        : StatusManager::InHoursRange(rule.time_begin, rule.time_end);
}

// Stores the new sum before the caller compares it, so revenue below the threshold is kept for the
// next payment.
float AddRevenue(const EventConfig& rule, double revenue)
{
    const std::string key = Format(ValueKey, rule.event_name);
    const float sum = Store::GetFloat(key) + static_cast<float>(revenue);
    Store::SetFloat(key, sum);
    return sum;
}

ValueMap RevenueParams(std::string_view currency, const Value& revenue)
{
    return {{AnalyticsService::ParameterCurrency, currency}, {AnalyticsService::ParameterValue, revenue}};
}

void Fire(const EventConfig& rule, const ValueMap& parameters = {})
{
    AnalyticsManager::SendEvent(rule.event_name, parameters);
    if (!rule.af_event_name.empty())
        ZorvEventHandler::TrackEvent(rule.af_event_name);
    // This count is what makes CheckEventConfig() turn away an is_single rule, until EnterPeriod()
    // deletes it.
    StatusManager::Increment(Format(FrequencyKey, rule.event_name));
}

void TellSocialNetwork(const EventConfig& rule)
{
    const FacebookPlatform* social = AnalyticsManager::FB();
    if (social && rule.fb_map_event == "AddedToWishlist")
        social->SendDailyInterstitialEvent();
    if (social && rule.fb_map_event == "AddedToCart")
        social->SendDailyRewardVideoEvent();
}
} // namespace

void EventManager::InitializeEventConfig()
{
    // An unreadable list holds up those after it, until it is mended.
    Rules& rules = Global<Rules>();
    if (ParseIfMissing(rules.eventDict[EventType::tCPA], FirebaseRemoteConfig::tCPA) &&
        ParseIfMissing(rules.eventDict[EventType::tROAS], FirebaseRemoteConfig::tROAS) &&
        ParseIfMissing(rules.eventDict[EventType::Accrue], FirebaseRemoteConfig::Accrue) &&
        ParseIfMissing(rules.eventDict[EventType::Session], FirebaseRemoteConfig::Session))
        ParseIfMissing(rules.fullscreenEventList, FirebaseRemoteConfig::FullscreenFB);
}

void EventManager::OnConfigUpdated()
{
    // The next trigger parses the rules anew. Their stored counts stay, so a new rule with the
    // same event name carries on from the old progress.
    Global<Rules>().eventDict.clear();
}

bool EventManager::CheckEventConfig(const EventConfig& rule)
{
    if (rule.event_name.empty() || !IsInWindow(rule))
        return false;
    // Must come before the is_single test, which reads the frequency that a new period deletes.
    // The other way round, a single rule that had fired would be turned away before it could ever
    // enter its next period.
    if (rule.event_reset_period > 0)
        EnterPeriod(rule.event_name, rule.event_reset_period);
    if (rule.is_single && Store::GetInt(Format(FrequencyKey, rule.event_name)) > 0)
        return false;
    // Each needed event must have reached its own threshold; with an empty list the rule passes.
    return std::ranges::all_of(rule.pre_events, [](const EventConfig::PreEvent& needed) {
        return AnalyticsPreference::GetEventCount(needed.event_name) >= needed.send_threshold;
    });
}

void EventManager::TriggerAccrueEvent(AccrueEventId accrueEventId)
{
    for (const EventConfig& rule : RulesOf(EventType::Accrue))
    {
        if (rule.id != EnumName(accrueEventId) || !CheckEventConfig(rule))
            continue;
        // Only rules that passed the check are counted, so what happens outside a rule's window
        // adds nothing. With a threshold of 5 the fifth event fires, and so does each later one in
        // the period unless the rule is single.
        if (StatusManager::Increment(Format(ValueKey, rule.event_name)) >= rule.thresold_int)
        {
            Fire(rule);
            TellSocialNetwork(rule);
        }
    }
}

void EventManager::TriggerTcpaEvent(double revenue)
{
    for (const EventConfig& rule : RulesOf(EventType::tCPA))
    {
        // The check stands first so that a rule turned away gains no revenue. The sum is not reset
        // after firing, so further payments fire again unless is_single or a new period
        // intervenes.
        if (CheckEventConfig(rule) && AddRevenue(rule, revenue) >= rule.thresold_float)
            Fire(rule);
    }
}

void EventManager::TriggerTroasEvent(double revenue)
{
    for (const EventConfig& rule : RulesOf(EventType::tROAS))
    {
        if (!CheckEventConfig(rule))
            continue;
        // With a threshold of 1, a value_rate of 2 and payments of 0.75 and 0.5, the second brings
        // the sum to 1.25 and reports 2.5. The sum then starts again from 0, so no revenue is
        // reported twice by the same rule.
        if (const float sum = AddRevenue(rule, revenue); sum >= rule.thresold_float)
        {
            Fire(rule, RevenueParams(RevenueCurrency, sum * rule.value_rate));
            Store::SetFloat(Format(ValueKey, rule.event_name), 0);
        }
    }
}

// Session rules have no count or sum to reach; passing the check is enough to fire.
void EventManager::TriggerSessionEvent()
{
    for (const EventConfig& rule : RulesOf(EventType::Session))
    {
        if (CheckEventConfig(rule))
            Fire(rule);
    }
}

void EventManager::HandleLevelSuccessEvent()
{
    StatusManager::Increment(StatusConst::Levels);
    TriggerAccrueEvent(AccrueEventId::Level);
    if (const FacebookPlatform* social = AnalyticsManager::FB())
        social->SendLevelComplete();
}

void EventManager::TriggerFullscreenAdAccrueEvent()
{
    InitializeEventConfig();
    const std::vector<FullscreenAdConfig>& thresholds = Global<Rules>().fullscreenEventList;
    // Without a list nothing is counted, so the counter starts with the first full-screen ad after
    // thresholds could be read.
    if (thresholds.empty())
        return;
    // The counter rises even when there is no social network to tell. Thresholds are matched by
    // equality, so one of 10 is told at the tenth ad and not at the eleventh.
    const int count = StatusManager::Increment(Format(ValueKey, FullscreenCounter));
    const FacebookPlatform* social = AnalyticsManager::FB();
    for (const auto& [threshold, price] : thresholds)
    {
        if (social && threshold == count)
            social->SendIAAAdEvent(price);
    }
}

void EventManager::TriggerFullscreenIAPEvent(double revenue, std::string_view currency)
{
    // Until the key is stored, ads are counted within 24-hour periods. With a limit of 3, two ads
    // in one period send nothing, and the third stores the key and sends its own revenue, not the
    // sum. From then on each call sends its revenue without counting.
    if (!Store::HasKey(FullscreenRevenue))
    {
        EnterPeriod(FullscreenRevenue, FullscreenRevenueHours);
        if (StatusManager::Increment(Format(ValueKey, FullscreenRevenue)) < FirebaseRemoteConfig::FullscreenIAP())
            return;
        Store::SetInt(FullscreenRevenue, 1);
    }
    AnalyticsManager::SendEvent(FullscreenRevenue, RevenueParams(currency, revenue));
}
} // namespace Zorvane
