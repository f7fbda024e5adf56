/*
 * Keeps three sets of values: the defaults, the active ones and the fetched ones that wait for
 * activation. Fetch and a repeating watch both read the file and the setting into the fetched set.
 * Activate copies that set over the active one and stores it, so the next run starts from it.
 * Lookups see only the active set and the defaults. State changes at once, while completion
 * callbacks are posted for later.
 */
#include "services/LocalRemoteConfigService.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/storage/Store.h"

#include <set>

namespace
{
using Values = RemoteConfigService::Values;

constexpr auto ActivatedKey = "local_remote_config_activated";
constexpr double WatchSeconds = 5;

// Later layers win: if the file holds 5 for a key and the setting holds "7", the key ends as the
// text 7.
void LayOver(Values& values, const Json& object)
{
    for (const auto& [key, value] : object.Members())
        values[key] = value.IsString() ? value.AsString() : value.Dump();
}

// Nothing if there is a file, but it holds no JSON object.
std::optional<Values> ReadRemoteValues()
{
    Values values;
    // A missing file is no fault: the setting's values then stand alone.
    if (const std::optional<std::string> text = Files::Read(Paths::InDataFolder("remote-config.json")))
    {
        const std::optional<Json> file = Json::Parse(*text);
        if (!file || !file->IsObject())
            return std::nullopt;
        LayOver(values, *file);
    }
    LayOver(values, Settings::Value("remote_config.values"));
    return values;
}

std::vector<std::string> KeysOfEither(const Values& first, const Values& second)
{
    std::set<std::string> keys;
    for (const Values* values : {&first, &second})
        for (const auto& [key, value] : *values)
            keys.insert(key);
    return {keys.begin(), keys.end()};
}

std::vector<std::string> ChangedKeys(const Values& before, const Values& after)
{
    std::vector<std::string> keys = KeysOfEither(before, after);
    // A key held by one side only is kept, so additions and removals count as changes. From {a:1,
    // b:2} to {a:1, c:3} the result is b and c.
    std::erase_if(keys, [&](const std::string& key) {
        return before.contains(key) && after.contains(key) && before.at(key) == after.at(key);
    });
    return keys;
}
} // namespace

// m_Fetched copies m_Active, which is declared before it and so is ready. As they start equal,
// activating before any fetch keeps the stored values.
LocalRemoteConfigService::LocalRemoteConfigService()
    : m_Active(FromJson<Values>(Store::GetString(ActivatedKey)).value_or(Values())), m_Fetched(m_Active)
{
}

void LocalRemoteConfigService::SetDefaults(Values defaults, Callback<void()> done)
{
    // They need no server, so they hold at once and whatever the service's state.
    m_Defaults = std::move(defaults);
    m_Behaviour.Answer([done](bool) { done(); });
}

void LocalRemoteConfigService::Fetch(Callback<void(Completion)> done)
{
    // Silence leaves the status and the fetched values as they were.
    if (m_Behaviour.IsSilent())
        return;
    // The failing branches set only the status, so the last good values and their fetch time
    // remain.
    if (!m_Behaviour.Works())
        m_Info.m_Status = FetchStatus::Error;
    else if (std::optional<Values> values = ReadRemoteValues())
    {
        m_Fetched = std::move(*values);
        m_Info = {FetchStatus::Success, Clock::UtcNow()};
    }
    else
        m_Info.m_Status = FetchStatus::Invalid;

    const Completion completion = m_Info.m_Status == FetchStatus::Success ? Completion::Done : Completion::Faulted;
    m_Behaviour.Later([done, completion] { done(completion); });
}

void LocalRemoteConfigService::Activate(Callback<void()> done)
{
    if (m_Active != m_Fetched)
    {
        m_Active = m_Fetched;
        Store::SetString(ActivatedKey, ToJson(m_Active));
    }
    m_Behaviour.Answer([done](bool) { done(); });
}

void LocalRemoteConfigService::AddUpdateListener(const Owner* owner, std::function<void(const Update&)> listener)
{
    m_Updated.Connect(owner, std::move(listener));
    // However many listeners join, only one chain of looks is started.
    if (!std::exchange(m_IsWatching, true))
        Watch();
}

void LocalRemoteConfigService::Watch()
{
    // Each look posts the next. A silent service skips the look but not the posting, so the chain
    // goes on.
    const auto lookAndGoOn = [this] {
        if (!m_Behaviour.IsSilent())
            LookForChanges();
        Watch();
    };
    m_Behaviour.Later(lookAndGoOn, WatchSeconds);
}

void LocalRemoteConfigService::LookForChanges()
{
    std::optional<Values> values = m_Behaviour.Works() ? ReadRemoteValues() : std::nullopt;
    // The flag is refreshed at every look, so a good look rearms the report: fail, fail, good,
    // fail is told twice.
    const bool hadTold = std::exchange(m_HasToldOfFault, !values);
    if (!values && !hadTold)
        m_Updated.Raise({{}, "Unavailable"});
    if (!values || *values == m_Fetched)
        return;

    const Update update{ChangedKeys(m_Fetched, *values), {}};
    // Stored before the listeners are called, so one that activates at once gets the new values.
    // The changed keys had to be worked out before this move.
    m_Fetched = std::move(*values);
    m_Updated.Raise(update);
}

std::string LocalRemoteConfigService::GetValue(std::string_view key) const
{
    for (const Values* values : {&m_Active, &m_Defaults})
    {
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    }
    return {};
}

std::vector<std::string> LocalRemoteConfigService::Keys() const
{
    return KeysOfEither(m_Active, m_Defaults);
}
