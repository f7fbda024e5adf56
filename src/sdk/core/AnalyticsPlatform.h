#pragma once

#include "engine/core/Callback.h"
#include "sdk/core/ValueMap.h"

namespace Zorvane
{
// A back end of the AnalyticsManager. It ignores what it has no use for.
class AnalyticsPlatform : public Owner
{
public:
    virtual ~AnalyticsPlatform() = default;

    // The callback runs once the back end is ready, and never if it fails to start.
    virtual void Init(Action /*onInitializeComplete*/) {}
    virtual void Destory() {}

    virtual void SetUserId(std::string_view userId) = 0;
    // With one parameter, named "param"; with none if `param` is nothing.
    virtual void SendEvent(std::string_view eventName, const Value& param) = 0;
    virtual void SendEvent(std::string_view eventName, const ValueMap& parameters) = 0;
    virtual void UserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    virtual void EarnVirtualCurrency(std::string_view /*currency*/, int /*value*/, std::string_view /*type*/,
                                     std::string_view /*cart*/)
    {
    }
    virtual void SpendVirtualCurrency(std::string_view /*currency*/, int /*value*/, std::string_view /*type*/,
                                      std::string_view /*cart*/)
    {
    }
    virtual void SendException(std::string_view /*message*/) {}
};
} // namespace Zorvane
