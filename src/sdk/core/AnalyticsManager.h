#pragma once

#include "engine/core/Callback.h"
#include "sdk/core/ValueMap.h"

namespace Zorvane
{
class FacebookPlatform;

// The one way to analytics, for the game and the SDK. Until a back end is ready events are cached, and all other
// reports are dropped.
class AnalyticsManager
{
public:
    // `onInitializeComplete` runs when the analytics service is ready, and never if it fails. A second call does
    // nothing.
    static void Initialize(Action onInitializeComplete);
    static bool IsInitialized();

    static void SendEvent(std::string_view eventName);
    // `SendEvent("CoinNotEnough", {{"times", 2}, {"day", 0}})`
    static void SendEvent(std::string_view eventName, std::initializer_list<NamedValue> parameters);
    static void SendEvent(std::string_view eventName, const ValueMap& parameters);
    // With one parameter, named "param".
    static void SendEvent(std::string_view eventName, const Value& param);
    static void SendEvent(std::string_view eventName, std::string_view eventParam, const Value& param);

    static void UserProperty(std::string_view name, std::string_view value);
    static void SetUserId(std::string_view userId);
    // Tells the crash reporter of a failure that was survived.
    static void SendException(std::string_view message);
    static void EarnVirtualCurrency(std::string_view currency, int value, std::string_view type, std::string_view cart);
    static void SpendVirtualCurrency(std::string_view currency, int value, std::string_view type,
                                     std::string_view cart);
    // Counts a won level for the conversion rules.
    static void LevelComplete();

    // The social network's back end, for its standard events; null before Initialize().
    static FacebookPlatform* FB();
};
} // namespace Zorvane
