/*
 * Answers a social network's requests from settings and turns its events into log lines. Purchases
 * go through the general event call and share its shape.
 */
#include "services/LocalSocialService.h"

#include "engine/core/Settings.h"

void LocalSocialService::Init(Callback<void()> done)
{
    m_Behaviour.Answer([this, done](bool works) {
        // Set before the callback, which can then ask IsInitialized(). A failed repeat clears it
        // again.
        m_IsInitialized = works;
        done();
    });
}

std::string LocalSocialService::AppId() const
{
    return Settings::Text("social.app_id");
}

void LocalSocialService::ActivateApp()
{
    m_Behaviour.Record(Json::Object({{"activated", AppId()}}));
}

void LocalSocialService::LogAppEvent(std::string_view name, Json parameters)
{
    m_Behaviour.Record(Json::Object({{"event", name}, {"params", std::move(parameters)}}));
}

void LocalSocialService::LogPurchase(float amount, std::string_view currency)
{
    LogAppEvent("purchase", Json::Object({{"amount", amount}, {"currency", currency}}));
}

void LocalSocialService::FetchDeferredAppLink(Callback<void(const AppLink&)> done)
{
    m_Behaviour.Answer([done](bool works) {
        // A failing service looks like an install without a link: both fields are empty.
        const std::string link = works ? Settings::Text("social.deferred_link") : "";
        done({link, link});
    });
}
