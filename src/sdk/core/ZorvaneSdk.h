#pragma once

#include "engine/core/Callback.h"

namespace Zorvane
{
// The SDK's front door. The game subscribes to ZorvEventHandler before it comes in.
class ZorvaneSdk
{
public:
    static constexpr auto TAG = "ZorvaneSdk";

    // Starts analytics, then attribution, remote configuration and consent. `completeCallback` runs once consent is
    // there, and never if analytics cannot start.
    static void Initialize(bool isDebugMode, Action completeCallback);

    static bool IsDebugMode();
    // Also switches verbose logging.
    static void SetDebugMode(bool isDebugMode);
};
} // namespace Zorvane
