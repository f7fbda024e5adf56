#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Global.h"
#include "engine/core/Json.h"

NAMED_ENUM(DependencyStatus, Available = 0, UnavailableOther = 7);

// Collects events on how the game is played.
class AnalyticsService
{
public:
    // The events and parameters that the service has reports of its own for.
    static constexpr auto EventAdImpression = "ad_impression";
    static constexpr auto EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr auto EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr auto ParameterAdFormat = "ad_format";
    static constexpr auto ParameterAdPlatform = "ad_platform";
    static constexpr auto ParameterAdSource = "ad_source";
    static constexpr auto ParameterAdUnitName = "ad_unit_name";
    static constexpr auto ParameterCurrency = "currency";
    static constexpr auto ParameterValue = "value";
    static constexpr auto ParameterVirtualCurrencyName = "virtual_currency_name";

    // In characters.
    static constexpr int MaxTextLength = 100;
    static constexpr int MaxParameters = 25;

    virtual ~AnalyticsService() = default;

    virtual void CheckDependencies(Callback<void(DependencyStatus)> done) = 0;
    virtual std::string AppId() const = 0;
    // Until this is called, nothing below is collected.
    virtual void EnableCollection() = 0;

    // Each value is a text or a number. Of two with one name, the later holds.
    virtual void LogEvent(std::string_view name, const std::vector<JsonMember>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};
