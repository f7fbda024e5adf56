#pragma once

#include "sdk/ads/Ad.h"
#include "sdk/ads/AdManager.h"

namespace Zorvane
{
// A format that keeps one ad of one unit ready in the mediation, and loads the next when that has been shown.
class SingleUnitAds : public Ad
{
public:
    void Start() override;

protected:
    // `logName` is what the format is called in the log: "OnAppOpen" gives "OnAppOpenLoadedEvent".
    SingleUnitAds(AdFormat format, AdKind kind, const char* tag, const char* logName, AdUnit unit);

    bool IsReady() const;
    // Keeps the handler, and reports "ad_show".
    void BeginShow(const std::string& placement, DismissHandler onDismissHandler);
    // Loads the next ad and runs the handler.
    void EndShow();
    void SetOnScreen(bool isOnScreen);
    bool IsOnScreen() const { return m_IsOnScreen; }
    void LogEvent(std::string_view name, const MediatedAd& ad, std::string_view suffix = {}) const;

    virtual void AskMediation();
    virtual void OnHidden(const MediatedAd& ad) = 0;
    // What is told to analytics of a failed load, and of an ad that has paid.
    virtual std::string FailReason(const MediationError& error) const = 0;
    virtual AdReport RevenueReport(const MediatedAd& ad) const = 0;

private:
    void LoadAd();
    void ReportLoad(std::string_view eventName, std::string failReason = {}) const;
    void OnLoaded(const MediatedAd& ad);
    void OnLoadFailed(const std::string& adUnitId, const MediationError& error);
    void OnDisplayFailed(const MediatedAd& ad, const MediationError& error);

    const AdKind m_Kind;
    const std::string m_LogName;
    int m_RetryAttempt = 0;
    bool m_IsOnScreen = false;
    DismissHandler m_OnDismissHandler;
};
} // namespace Zorvane
