#pragma once

#include "engine/core/Json.h"

namespace Zorvane
{
// The one way to analytics, for the game and the SDK.
class AnalyticsManager
{
public:
    // `SendEvent("CoinNotEnough", {{"times", 2}, {"day", 0}})`
    static void SendEvent(std::string_view eventName, std::initializer_list<JsonMember> parameters);

    static void EarnVirtualCurrency(std::string_view currency, int value, std::string_view type, std::string_view cart);
    static void SpendVirtualCurrency(std::string_view currency, int value, std::string_view type,
                                     std::string_view cart);
};
} // namespace Zorvane
