#pragma once

#include "engine/core/Json.h"

namespace Zorvane
{
// The oldest version that needs no upgrade.
struct VersionInfo
{
    std::string iOSBuildNumber;
    int androidVersionCode = 0;
    std::string version;
    std::string downloadLink;
    bool isForce = false;

    JSON_MEMBERS(iOSBuildNumber, androidVersionCode, version, downloadLink, isForce)
};

// Another application that a game may present.
struct AppInfo
{
    std::string bundleId;
    std::string appName;
    std::string iconLink;
    std::string downloadLink;

    JSON_MEMBERS(bundleId, appName, iconLink, downloadLink)
};

// What the remote configuration says of newer versions and of other applications.
class AppManager
{
public:
    // Stored once an optional upgrade to that version code was offered.
    static constexpr auto VERSION_KEY = "zorvane_version_{0}";

    // Tells the game through the hub that an upgrade is due: of an optional one once, of a mandatory one every time.
    static void ShowAppUpgradeFlow();
    static int GetVersionCode();
    static std::optional<VersionInfo> RequiredVersionInfo();
    static std::vector<AppInfo> GetDistributionAppInfos();
};
} // namespace Zorvane
