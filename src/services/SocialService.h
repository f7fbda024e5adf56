#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Global.h"
#include "engine/core/Json.h"

// A social network that is told of events in the game, and knows which of its links led to the install.
class SocialService
{
public:
    // Both are empty if no link led here.
    struct AppLink
    {
        std::string m_TargetUrl;
        std::string m_Url;
    };

    virtual ~SocialService() = default;

    // Whether it succeeded is for IsInitialized() to say.
    virtual void Init(Callback<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string AppId() const = 0;

    virtual void ActivateApp() = 0;
    // `parameters` is an object.
    virtual void LogAppEvent(std::string_view name, Json parameters) = 0;
    virtual void LogPurchase(float amount, std::string_view currency) = 0;
    virtual void FetchDeferredAppLink(Callback<void(const AppLink&)> done) = 0;
};
