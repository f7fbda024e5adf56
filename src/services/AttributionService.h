#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Global.h"
#include "engine/core/Json.h"

// Finds out which advertising campaign brought an install, and is told what that install earns.
class AttributionService
{
public:
    struct Receiver
    {
        // A JSON object with "is_first_launch" and, where known, "campaign", "adset" and "adgroup_id".
        Callback<void(const std::string& json)> m_OnConversionData;
        Callback<void(const std::string& error)> m_OnConversionDataFail;
        // For a start through a campaign's link.
        Callback<void(const std::string& json)> m_OnAppOpen;
        Callback<void(const std::string& error)> m_OnAppOpenFail;
        // The service's answers to the start and to each event.
        Callback<void(int statusCode)> m_OnRequestResponse;
        Callback<void(int statusCode)> m_OnInAppResponse;
    };

    struct Options
    {
        // A secret.
        std::string m_DevKey;
        std::string m_AppId;
        bool m_IsDebug = false;
        bool m_CollectsConsentData = false;
    };

    struct AdRevenue
    {
        std::string_view m_MonetizationNetwork;
        std::string_view m_MediationNetwork;
        std::string_view m_Currency;
        double m_Revenue = 0;
    };

    virtual ~AttributionService() = default;

    virtual void Start(const Options& options, Receiver receiver) = 0;
    // `values` and `extras` are objects of texts.
    virtual void SendEvent(std::string_view name, Json values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, Json extras) = 0;
};
