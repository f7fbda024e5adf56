/*
 * Takes the remote values through their stages: register defaults, fetch, activate, announce.
 * Initialization starts a chain of callbacks, in which OnDefaultsRegistered starts the fetch,
 * OnFetched activates what arrived and OnFetchActivated announces it. Beside the chain, a listener
 * activates later changes and announces them with a different event.
 */
#include "sdk/core/FirebaseRemoteConfig.h"

#include "engine/core/Strings.h"
#include "sdk/core/EventManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvLogger.h"
#include "sdk/core/ZorvaneSettings.h"
#include "services/RemoteConfigService.h"

namespace Zorvane
{
namespace
{
using Completion = RemoteConfigService::Completion;
using FetchStatus = RemoteConfigService::FetchStatus;

constexpr auto TAG = FirebaseRemoteConfig::TAG;

// Gives the callbacks an Owner, which the class itself cannot be, as its methods are static.
struct RemoteConfigState : Owner
{
    ValueMap defaultsDict;
};

RemoteConfigState& State()
{
    return Global<RemoteConfigState>();
}

RemoteConfigService& Service()
{
    return Provided<RemoteConfigService>();
}

void LogValues(std::string_view prefix)
{
    if (!ZorvLogger::IsVerboseLoggingEnabled())
        return;
    for (const std::string& key : Service().Keys())
        ZorvLogger::Log(TAG, Format("{0}{1}: {2}", prefix, key, Service().GetValue(key)));
}

const char* Describe(Completion completion)
{
    switch (completion)
    {
    case Completion::Canceled: return "Fetch canceled.";
    case Completion::Faulted: return "Fetch encountered an error.";
    default: return "Fetch completed successfully!";
    }
}

std::string DescribeFailure(const RemoteConfigService::FetchInfo& info)
{
    // Called only when the status is not Success, so the default branch is a failure not named
    // above.
    switch (info.m_Status)
    {
    case FetchStatus::Pending: return "Latest Fetch call still pending.";
    case FetchStatus::Invalid: return "Fetch failed for Invalid";
    case FetchStatus::Throttled: return Format("Fetch throttled until {0}", info.m_ThrottledEndTime);
    default: return "Fetch failed for unknown reason";
    }
}

void OnFetchActivated()
{
    ZorvEventHandler::RemoteConfigInitializedEvent();
    // The rule lists are forgotten only once the new values are active; any earlier, they could be
    // parsed again from the old ones.
    EventManager::OnConfigUpdated();
    ZorvLogger::Log(TAG,
                    Format("Remote data loaded and ready for use. Last fetch time {0}.", Service().Info().m_FetchTime));
    LogValues("ActivateAsync ");
}

void OnFetched(Completion completion)
{
    ZorvLogger::Log(TAG, Describe(completion));
    // Runs whatever the outcome and before activation, so these events go by the values active
    // before this fetch.
    EventManager::TriggerRemoteConfigEvents();

    // `completion` is only logged; the status in the service's info decides what follows.
    const RemoteConfigService::FetchInfo info = Service().Info();
    const bool hasSucceeded = info.m_Status == FetchStatus::Success;
    if (hasSucceeded)
    {
        ZorvLogger::Log(TAG, "Before ActiveAsync.");
        Service().Activate({&State(), OnFetchActivated});
        ZorvLogger::Log(TAG, "After ActiveAsync.");
    }
    else
        ZorvLogger::Log(TAG, DescribeFailure(info));
    LogValues("");
    // On success OnFetchActivated raises this event, so here it is raised only for a failure.
    if (!hasSucceeded)
        ZorvEventHandler::RemoteConfigInitializedEvent();
}

void FetchDataAsync()
{
    ZorvLogger::Log(TAG, "Fetching data...");
    Service().Fetch({&State(), OnFetched});
}

void OnDefaultsRegistered()
{
    ZorvLogger::Log(TAG, "Set defaults value finished.");
    // The fetch waits for the defaults, so a key missing from the fetched data already has its
    // value when the result is announced.
    FetchDataAsync();
}

// The conversion rules stay as they were parsed until the next fetch.
void ConfigUpdateListenerEventHandler(const RemoteConfigService::Update& update)
{
    if (!update.m_Error.empty())
        return ZorvLogger::Log(TAG, Format("Error occurred while listening: {0}", update.m_Error));

    ZorvLogger::Log(TAG, "Updated keys: " + Strings::Join(update.m_Keys, ", "));
    // The keys are copied because activation may finish after `update` is gone.
    const auto onActivated = [keys = update.m_Keys] {
        ZorvEventHandler::RemoteConfigUpdatedEvent(keys);
        LogValues("UpdatedKeys ");
    };
    Service().Activate({&State(), onActivated});
}
} // namespace

void FirebaseRemoteConfig::Initialization()
{
    ValueMap& defaults = State().defaultsDict;
    // The SDK's defaults are built once and kept; the text from the settings and then the game's
    // defaults are applied over them.
    if (defaults.Entries().empty())
        defaults = SdkDefaults();
    if (const std::string& floors = ZorvaneSettings::Instance().TopAdsConfig(); !floors.empty())
        defaults.Set(top_ads_config, floors);
    ValueMap gameDefaults;
    ZorvEventHandler::DefaultRemoteConfigEvent(gameDefaults);
    defaults.SetAll(gameDefaults);

    RemoteConfigService::Values texts;
    // The service takes text, and the typed getters parse it back: the number 4 is registered as
    // `4`.
    for (const auto& [key, value] : defaults.Entries())
        texts[key] = value.ToString();
    Service().SetDefaults(std::move(texts), {&State(), OnDefaultsRegistered});
    Service().AddUpdateListener(&State(), ConfigUpdateListenerEventHandler);
}
} // namespace Zorvane
