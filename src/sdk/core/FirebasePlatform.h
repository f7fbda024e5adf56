#pragma once

#include "sdk/core/AnalyticsPlatform.h"

namespace Zorvane
{
// The back end over the analytics service and the crash reporter. It adds the game's common parameters to events, and
// does nothing until the service's dependency check has passed.
class FirebasePlatform : public AnalyticsPlatform
{
public:
    void Init(Action onInitializeComplete) override;
    void SetUserId(std::string_view userId) override;
    void SendEvent(std::string_view eventName, const Value& param) override;
    void SendEvent(std::string_view eventName, const ValueMap& parameters) override;
    void UserProperty(std::string_view name, std::string_view value) override;
    void EarnVirtualCurrency(std::string_view currency, int value, std::string_view type,
                             std::string_view cart) override;
    void SpendVirtualCurrency(std::string_view currency, int value, std::string_view type,
                              std::string_view cart) override;
    void SendException(std::string_view message) override;

private:
    void Activate();

    bool m_IsInit = false;
};
} // namespace Zorvane
