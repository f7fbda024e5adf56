/*
 * Sends the events of the first active days, each picked from a remote list by its day number.
 * OnNewActiveDay() marks today's events as due, and TriggerRemoteConfigEvents() sends what is due
 * before it runs the session rules. A mark is cleared only when an event was sent, so a day whose
 * configuration could not be read yet stays due for a later call.
 */
#include "sdk/core/EventManager.h"

#include "engine/core/Global.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/EventConfig.h"
#include "sdk/core/RemoteRecord.h"
#include "sdk/core/StatusManager.h"

namespace Zorvane
{
namespace
{
struct ActiveDayEvents
{
    // Kept for the whole run, once it could be read.
    std::optional<ActiveConfig> activeConfig;
    // Whether today's event is still to be sent.
    bool activeEventStatus = false;
    bool conActiveEventStatus = false;
};

void SendDayEvent(const std::vector<std::string>& names, int day, bool& isDue)
{
    // Days count from 1 and the list from 0, so day 3 sends names[2]. A day beyond the list, or
    // one with an empty name, sends nothing and stays due.
    if (day < 1 || day > std::ssize(names) || names[day - 1].empty())
        return;
    AnalyticsManager::SendEvent(names[day - 1]);
    isDue = false;
}
} // namespace

void EventManager::OnNewActiveDay(bool isConsecutive)
{
    ActiveDayEvents& state = Global<ActiveDayEvents>();
    state.activeEventStatus = true;
    state.conActiveEventStatus = isConsecutive;
}

void EventManager::TriggerActiveEvent(bool consecutive)
{
    ActiveDayEvents& state = Global<ActiveDayEvents>();
    std::optional<ActiveConfig>& config = state.activeConfig;
    if (!config)
        config =
            ParseRemoteRecord<ActiveConfig>(FirebaseRemoteConfig::active_event_config, FirebaseRemoteConfig::Active());
    if (!config)
        return;

    const int age = StatusManager::Days();
    // Once the install is older than the consecutive threshold, a consecutive call falls back to
    // the accrued list, but only while that event is still due, so it is not sent twice.
    if (consecutive && age <= config->consecutive_days_threshold)
        SendDayEvent(config->gg_consecutive_event_name, StatusManager::ConsecutiveActiveDays(),
                     state.conActiveEventStatus);
    else if (age <= config->accrue_days_threshold && (!consecutive || state.activeEventStatus))
        SendDayEvent(config->gg_accrue_event_name, StatusManager::ActiveDays(), state.activeEventStatus);
}

void EventManager::TriggerRemoteConfigEvents()
{
    const ActiveDayEvents& state = Global<ActiveDayEvents>();
    if (state.activeEventStatus)
        TriggerActiveEvent(false);
    if (state.conActiveEventStatus)
        TriggerActiveEvent(true);
    TriggerSessionEvent();
}
} // namespace Zorvane
