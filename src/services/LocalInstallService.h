/*
 * The version ignores the service's state, while the referrer request goes through m_Behaviour and
 * so depends on it.
 */
#pragma once

#include "services/InstallService.h"
#include "services/ServiceBehaviour.h"

// Answers from the settings "version_code" and "install.referrer".
class LocalInstallService : public InstallService
{
public:
    int VersionCode() const override;
    void GetReferrer(Callback<void(const std::string& function, const std::string& text)> onEvent) override;

private:
    ServiceBehaviour m_Behaviour{"install"};
};
