#pragma once

#include "engine/core/DateTime.h"
#include "sdk/core/AdReport.h"
#include "sdk/core/ValueMap.h"
#include "services/AdService.h"

#include <map>

namespace Zorvane
{
inline AdService& Mediation()
{
    return Provided<AdService>();
}

// A format's default unit, and its slot at the header bidder if it has one.
struct AdUnit
{
    std::string baseAdId;
    std::string amazonSlotId{};
};

// The base of every full-screen format and strategy. It gives each request a key and follows that key to the fill and
// the show, so that analytics can tie the three together.
class Ad : public Owner
{
public:
    virtual ~Ad() = default;

    // Begins to listen and to load.
    virtual void Start() = 0;

    static void OnApplicationResume();

protected:
    Ad(AdFormat format, const char* tag, AdUnit unit);

    static Signal<>& OnApplicationResumeEvent();

    static std::string NewRequestKey();
    // Makes m_RequestKey anew, and remembers it as the unit's if one is named.
    void GenerateReqeustKey(const std::string& adUnitId = {});
    void CacheFilledTime(const std::string& adUnitId);
    // Makes the unit's key and fill time those of the ad on show.
    void ShowAd(const std::string& adUnitId);
    // Forgets the ad on show, and the unit's key and fill time if one is named.
    void ClearShowedReqeustKey(const std::string& adUnitId = {});
    // Milliseconds since the ad on show was filled, and since it was shown. The largest int when there is none.
    int GetStorageTime() const;
    int GetImpressionTime() const;

    // The trigger and show events of the interstitial or rewarded ad on show.
    void SendTriggerEvents(const std::string& placement, const std::string& adUnitId, int cacheSize,
                           const ValueMap& extra = {}) const;
    // Adds the format.
    void ReportRequest(std::string_view eventName, AdRequestReport request) const;
    // Adds the request key of the ad on show.
    void ReportLifecycle(AdLifecycle step, AdReport ad) const;

    void Log(std::string_view message) const;
    void LogAd(std::string_view eventName, const AdReport& ad, std::string_view suffix = {}) const;
    // Runs `action` after `seconds`, if this is still there.
    void After(float seconds, Action action) const;

    const AdFormat m_Format;
    const std::string m_BaseAdId;
    const std::string m_AmazonSlotId;
    // Of the latest request.
    std::string m_RequestKey;
    std::string m_ShowingRequestKey;
    DateTime m_ShowingFilledTime;

private:
    const char* m_Tag;
    std::map<std::string, std::string> m_RequestKeyDict;
    std::map<std::string, DateTime> m_FilledTimeDict;
    DateTime m_ShowingTime;
};
} // namespace Zorvane
