#pragma once

#include "services/ConsentService.h"
#include "services/ServiceBehaviour.h"

// Nothing leaves this machine, so after the notice there is nothing to choose: a form ends unseen, with consent given.
// The notice needs no server, and shows whatever the service's state.
class LocalConsentService : public ConsentService
{
public:
    void ShowPrivacyDialog(const Notice& notice, Callback<void(std::string_view button)> onEvent) override;

    void UpdateConsentInfo(Callback<void(const Error&)> done) override;
    void LoadAndShowFormIfRequired(Callback<void(const Error&)> done) override;
    void ShowPrivacyOptionsForm(Callback<void(const Error&)> done) override;
    bool CanRequestAds() const override;
    bool ArePrivacyOptionsRequired() const override { return false; }
    ConsentRecord Record() const override;
    void Reset() override;

private:
    ServiceBehaviour m_Behaviour{"consent"};
};
