/*
 * Brings the SDK up as a chain. Initialize sets the debug mode and gives StartServices to
 * analytics as its completion; that starts attribution, then remote configuration, and last the
 * consent flow, whose end runs the caller's callback.
 */
#include "sdk/core/ZorvaneSdk.h"

#include "engine/core/Global.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/AttributionManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/PrivacyManager.h"
#include "sdk/core/ZorvLogger.h"

namespace Zorvane
{
namespace
{
constexpr auto TAG = ZorvaneSdk::TAG;

struct SdkState
{
    bool isDebugMode = false;
};

void StartServices(const Action& completeCallback)
{
    ZorvLogger::Log(TAG, "Analytics Init Complete");
    AttributionManager::Initialize();
    ZorvLogger::Log(TAG, "Attribution Init Complete");
    FirebaseRemoteConfig::Initialization();
    ZorvLogger::Log(TAG, "RemoteConfig Init Complete");
    // The callback is captured by copy, since the flow may end after this function has returned.
    PrivacyManager::InitializeUMPAndATTFlow([completeCallback] {
        ZorvLogger::Log(TAG, "Consent Init Complete");
        if (completeCallback)
            completeCallback();
    });
}
} // namespace

void ZorvaneSdk::Initialize(bool isDebugMode, Action completeCallback)
{
    // Comes first because it also switches verbose logging; otherwise the line below would follow
    // the setting stored before.
    SetDebugMode(isDebugMode);
    ZorvLogger::Log(TAG, "SDK Initialize Start");
    AnalyticsManager::Initialize([callback = std::move(completeCallback)] { StartServices(callback); });
}

bool ZorvaneSdk::IsDebugMode()
{
    return Global<SdkState>().isDebugMode;
}

void ZorvaneSdk::SetDebugMode(bool isDebugMode)
{
    Global<SdkState>().isDebugMode = isDebugMode;
    ZorvLogger::SetVerboseLogging(isDebugMode);
}
} // namespace Zorvane
