/*
 * Requests with a callback go through m_Behaviour and may stay unanswered. Events are recorded at
 * once and do not wait for Init.
 */
#pragma once

#include "services/ServiceBehaviour.h"
#include "services/SocialService.h"

// Writes the events to logs/social.jsonl. The link is the setting "social.deferred_link".
class LocalSocialService : public SocialService
{
public:
    void Init(Callback<void()> done) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    std::string AppId() const override;

    void ActivateApp() override;
    void LogAppEvent(std::string_view name, Json parameters) override;
    void LogPurchase(float amount, std::string_view currency) override;
    void FetchDeferredAppLink(Callback<void(const AppLink&)> done) override;

private:
    ServiceBehaviour m_Behaviour{"social"};
    // Stays false while the service is silent, since Init's answer, which sets it, never comes.
    bool m_IsInitialized = false;
};
