#pragma once

#include "sdk/ads/Ad.h"
#include "sdk/ads/AdManager.h"

namespace Zorvane
{
// A format that keeps one ad of one unit ready in the mediation, and loads the next when that has been shown. Each
// format listens with handlers of its own names, which come down to the steps here.
class SingleUnitAds : public Ad
{
protected:
    // `logName` is what the format is called in the log: "OnAppOpen" gives "OnAppOpenLoadedEvent".
    SingleUnitAds(AdFormat format, AdKind kind, const char* tag, const char* logName, AdUnit unit);

    MediationEvents& Events() const { return Mediation().Events(m_Kind); }
    bool IsReady() const;
    void LoadAd();
    // Keeps the handler, and reports "ad_show".
    void BeginShow(const std::string& placement, DismissHandler onDismissHandler);
    // Loads the next ad and runs the handler.
    void EndShow();
    void SetOnScreen(bool isOnScreen);
    bool IsOnScreen() const { return m_IsOnScreen; }
    void LogEvent(std::string_view name, const MediatedAd& ad, std::string_view suffix = {}) const;

    void OnLoaded(const MediatedAd& ad);
    void OnLoadFailed(const std::string& adUnitId, const MediationError& error, std::string failReason);
    void OnDisplayed(const MediatedAd& ad);
    void OnDisplayFailed(const MediatedAd& ad, const MediationError& error);
    void OnRevenuePaid(const MediatedAd& ad, const AdReport& report) const;

    virtual void AskMediation();

private:
    void ReportLoad(std::string_view eventName, std::string failReason = {}) const;

    const AdKind m_Kind;
    const std::string m_LogName;
    int m_RetryAttempt = 0;
    bool m_IsOnScreen = false;
    DismissHandler m_OnDismissHandler;
};
} // namespace Zorvane
