/*
 * Reads the remote records on upgrades and on other applications, and decides whether the game is
 * told of a newer version. ShowAppUpgradeFlow() is a row of early returns, and the hub is called
 * only when none of them applies.
 */
#include "sdk/core/AppManager.h"

#include "engine/storage/Store.h"
#include "sdk/core/RemoteRecord.h"
#include "sdk/core/ZorvEventHandler.h"
#include "services/InstallService.h"

namespace Zorvane
{
void AppManager::ShowAppUpgradeFlow()
{
    if (FirebaseRemoteConfig::UpgradeConfig().empty())
        return ZorvLogger::Log("serverVersion config null");
    const std::optional<VersionInfo> required = RequiredVersionInfo();
    if (!required)
        return ZorvLogger::Log("versionInfo null");
    // The key holds the required version code, so a later release is offered afresh: code 120
    // gives "zorvane_version_120", and 121 another key.
    const std::string offeredKey = Format(VERSION_KEY, required->androidVersionCode);
    if (Store::HasKey(offeredKey))
        return ZorvLogger::Log("this version has shown");
    if (GetVersionCode() >= required->androidVersionCode)
        return ZorvLogger::Log("update not need");

    ZorvEventHandler::ShowAppUpgradeFlowEvent();
    // Only an optional offer leaves a mark; a mandatory one stores nothing and so does not silence
    // itself.
    if (!required->isForce)
        Store::SetInt(offeredKey, 1);
}

int AppManager::GetVersionCode()
{
    return Provided<InstallService>().VersionCode();
}

std::optional<VersionInfo> AppManager::RequiredVersionInfo()
{
    return ReadRemoteRecord<VersionInfo>(FirebaseRemoteConfig::app_upgrade_config);
}

std::vector<AppInfo> AppManager::GetDistributionAppInfos()
{
    using Apps = std::vector<AppInfo>;
    return ReadRemoteRecord<Apps>(FirebaseRemoteConfig::app_distribution_config).value_or(Apps());
}
} // namespace Zorvane
