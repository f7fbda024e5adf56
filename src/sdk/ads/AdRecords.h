#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

// What advertising reads from the remote configuration and from the ads manager.
namespace Zorvane
{
// Revenue is in US dollars for one impression, an eCPM for a thousand.
constexpr double EcpmOf(double revenue)
{
    return revenue * 1000;
}

// A unit that takes no ad below its price floor.
struct AdConfigInfo
{
    std::string aid{};
    double ecpm = 0;
    std::string keywords{};

    JSON_MEMBERS(aid, ecpm, keywords)
};

// From the highest floor down.
using FloorList = std::vector<AdConfigInfo>;

struct TopAdConfig
{
    FloorList interstitial;
    FloorList rewarded;

    JSON_MEMBERS(interstitial, rewarded)
};

// Spares the players whom a campaign brought their first `block_num` interstitials.
struct AdBlock
{
    std::string campaign;
    int block_num = 0;

    JSON_MEMBERS(campaign, block_num)
};

// An interstitial strategy. It stands outside InterLogicConfig, as clang lets no member of the enclosing class make
// a nested one with default member initialisers.
struct InterStrategy
{
    std::string ToString() const;

    int logic = 0;
    // Of the strategy's safe cache or history.
    int size = 0;

    JSON_MEMBERS(logic, size)
};

// The interstitial strategy for installs older than `day` days.
struct InterLogicConfig
{
    using Config = InterStrategy;

    std::string ToString() const;

    int day = 0;
    std::optional<Config> config;

    JSON_MEMBERS(day, config)
};

// An ad of the ads manager.
struct ZorvAdInfo
{
    std::string adUnitId;
    double revenue = 0;
    std::string networkName;
    std::string placement;
    std::string adFormat;
    std::string waterfall;
    // In Unix milliseconds. With the unit, it is the ad's name in the manager's cache.
    int64_t cacheTime = 0;
    std::string networkPlacement;
    bool isCached = false;

    JSON_MEMBERS(adUnitId, revenue, networkName, placement, adFormat, waterfall, cacheTime, networkPlacement, isCached)

    // The strategy's own notes.
    bool isWinner = false;
    std::string requestType;
    std::string requestKey;
    DateTime filledTime;
};

struct ZorvAdError
{
    // Stands in for an answer that could not be read.
    static ZorvAdError Unreadable();

    int code = 0;
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    int64_t latencyMillis = 0;
    std::string waterfall;

    JSON_MEMBERS(code, message, mediatedNetworkErrorCode, mediatedNetworkErrorMessage, latencyMillis, waterfall)
};

// An impression in full, for a game that keeps its own books.
struct AdInfo
{
    std::string unit_name;
    std::string format;
    std::string network;
    std::string network_placement;
    std::string placement;
    std::string creative;
    double revenue = 0;
    std::string revenue_precision;
    std::string dspName;
};

// An unreadable text is logged. It gives no ad, but still an error.
std::optional<ZorvAdInfo> DeserializeAdInfo(std::string_view json);
ZorvAdError DeserializeAdError(std::string_view json);
} // namespace Zorvane
