/*
 * Reads the version at once, but answers the referrer request later: with the text, with an error,
 * or not at all if the service is silent.
 */
#include "services/LocalInstallService.h"

#include "engine/core/Settings.h"

int LocalInstallService::VersionCode() const
{
    return Settings::Int("version_code");
}

void LocalInstallService::GetReferrer(Callback<void(const std::string& function, const std::string& text)> onEvent)
{
    m_Behaviour.Answer([onEvent](bool works) {
        if (works)
            onEvent("OnSuccess", Settings::Text("install.referrer"));
        else
            onEvent("OnError", "The service is unavailable");
    });
}
