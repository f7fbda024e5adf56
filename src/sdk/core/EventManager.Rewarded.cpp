/*
 * Keeps a stored history of rewarded ads in the latest runs, and derives from it how many such ads
 * to hold ready. SessionStart() must run before the first ad is counted: it deletes the run's key,
 * whose absence tells SaveSessionRewardedAd() to open a new entry rather than add to the last.
 * RewardedAdsCacheMax() then matches the earlier runs against the remote layers.
 */
#include "sdk/core/EventManager.h"

#include "engine/core/Global.h"
#include "engine/storage/Store.h"
#include "sdk/core/EventConfig.h"
#include "sdk/core/RemoteRecord.h"
#include "sdk/core/StatusManager.h"

#include <algorithm>

namespace Zorvane
{
namespace
{
constexpr auto HistoryKey = "rewarded_session_count";
constexpr size_t HistoryLength = 10;

struct RewardedHistory
{
    // Rewarded ads in each run, this one last.
    std::vector<int> sessionRewardedAdList;
    int64_t cacheRewardedAdMaxSize = 0;
};

// Nothing if the stored text is not "3-0-5" or the like.
std::optional<std::vector<int>> StoredHistory()
{
    std::vector<int> counts;
    const std::string text = Store::GetString(HistoryKey);
    // Nothing stored is a valid, empty history. Unreadable text is not, and makes
    // SaveSessionRewardedAd() return before it writes.
    if (text.empty())
        return counts;
    for (const std::string& piece : Strings::Split(text, '-'))
    {
        const std::optional<int> count = Strings::ParseInt(piece);
        if (!count)
            return std::nullopt;
        counts.push_back(*count);
    }
    return counts;
}

// Looks at so many of the runs before this one, and always at the last of them.
int MostInEarlierRuns(const std::vector<int>& counts, int runs)
{
    // The last entry is this run, so an earlier one exists only from two entries on. This also
    // keeps the clamp's upper bound at 1 or more.
    if (counts.size() < 2)
        return 0;
    const auto thisRun = counts.end() - 1;
    // With counts 3-0-5-2 and runs at 2, this run's 2 is left out and the larger of 0 and 5 is
    // taken. Here runs of 9 would be cut to 3, and 0 raised to 1.
    return *std::max_element(thisRun - std::clamp<ptrdiff_t>(runs, 1, thisRun - counts.begin()), thisRun);
}

std::optional<int> CacheSizeOfLayer(const std::vector<int>& counts)
{
    using Layers = std::vector<RewardedAdCacheLayer>;
    const Layers layers = ReadRemoteRecord<Layers>(FirebaseRemoteConfig::rewarded_ad_user_layer).value_or(Layers());
    // The first layer that fits wins, so the order of the remote list matters; both thresholds are
    // inclusive.
    for (const RewardedAdCacheLayer& layer : layers)
    {
        const int most = MostInEarlierRuns(counts, layer.session_count);
        ZorvLogger::Log(Format("maxSize: {0}, min_threshold: {1}, max_threshold: {2}", most, layer.min_threshold,
                               layer.max_threshold));
        if (layer.min_threshold <= most && most <= layer.max_threshold)
            return layer.cache_size;
    }
    return std::nullopt;
}
} // namespace

void EventManager::SessionStart()
{
    Store::DeleteKey(SESSION_REWARDED_COUNT);
    SaveSessionRewardedAd();
}

void EventManager::SaveSessionRewardedAd()
{
    std::vector<int>& counts = Global<RewardedHistory>().sessionRewardedAdList;
    if (counts.empty())
    {
        std::optional<std::vector<int>> stored = StoredHistory();
        if (!stored)
            return;
        counts = std::move(*stored);
    }

    const bool isRunOpen = Store::HasKey(SESSION_REWARDED_COUNT);
    // A stored "3-0" becomes "3-0-0" when the run opens, and "3-0-1" after its first ad.
    if (!isRunOpen || counts.empty())
        counts.push_back(0);
    if (isRunOpen)
    {
        counts.back() = SaturatingAdd(counts.back(), 1);
        StatusManager::Increment(SESSION_REWARDED_COUNT);
    }
    else
        Store::SetInt(SESSION_REWARDED_COUNT, 0);
    if (counts.size() > HistoryLength)
        counts.erase(counts.begin(), counts.end() - HistoryLength);

    const std::string text = Strings::Join(counts, "-");
    Store::SetString(HistoryKey, text);
    ZorvLogger::Log("Rewarded history: " + text);
}

int64_t EventManager::RewardedAdsCacheMax()
{
    RewardedHistory& history = Global<RewardedHistory>();
    int64_t& size = history.cacheRewardedAdMaxSize;
    if (size != 0)
        return size;
    // The remote limit holds when no layer fits. The history is taken from memory, so until
    // SessionStart() has filled it the earlier runs count as 0.
    size = FirebaseRemoteConfig::GetLongValue(FirebaseRemoteConfig::rewarded_ad_cache_max,
                                              FirebaseRemoteConfig::default_rewarded_ad_cache_max);
    if (const std::optional<int> layered = CacheSizeOfLayer(history.sessionRewardedAdList))
        size = *layered;
    ZorvLogger::Log(Format("cacheRewardedAdMaxSize: {0}", size));
    return size;
}
} // namespace Zorvane
