#pragma once

#include "engine/core/Signal.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceBehaviour.h"

#include <optional>

// Its remote values are the members of remote-config.json in the data folder, with those of the setting
// "remote_config.values" laid over them. A value that is not a text counts as its JSON. Changes are noticed while the
// game runs.
class LocalRemoteConfigService : public RemoteConfigService
{
public:
    LocalRemoteConfigService();

    void SetDefaults(Values defaults, Callback<void()> done) override;
    void Fetch(Callback<void(Completion)> done) override;
    FetchInfo Info() const override { return m_Info; }
    void Activate(Callback<void()> done) override;
    void AddUpdateListener(const Owner* owner, std::function<void(const Update&)> listener) override;

    std::string GetValue(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

private:
    void Watch();
    void LookForChanges();

    ServiceBehaviour m_Behaviour{"remote_config"};
    Values m_Defaults;
    Values m_Active;
    Values m_Fetched;
    FetchInfo m_Info;
    Signal<const Update&> m_Updated;
    bool m_IsWatching = false;
    // A fault is told to the listeners once, not at every look.
    bool m_HasToldOfFault = false;
};
