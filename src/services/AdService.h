#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

NAMED_ENUM(AdKind, INTER, REWARDED, BANNER, APPOPEN);
NAMED_ENUM(AdErrorCode, Unspecified = -1, NoFill = 204, Unavailable = -1000, UnknownUnit = -5603, AlreadyShowing = -23,
           NotReady = -24);

enum class BannerPlace
{
    TopCenter,
    BottomCenter,
    Centered,
};

// One ad that a network has supplied.
struct MediatedAd
{
    std::string m_UnitId{};
    // An AdKind's name.
    std::string m_Format{};
    std::string m_Network{};
    std::string m_Waterfall{};
    // Known once it is shown.
    std::string m_Placement{};
    // US dollars for this one impression.
    double m_Revenue = 0;
};

struct MediationError
{
    AdErrorCode m_Code = AdErrorCode::Unspecified;
    std::string m_Message{};
};

// What happens to the ads of one kind, whatever their unit.
struct MediationEvents
{
    Signal<const MediatedAd&> m_Loaded;
    Signal<const std::string& /*unitId*/, const MediationError&> m_LoadFailed;
    Signal<const MediatedAd&> m_Displayed;
    Signal<const MediatedAd&, const MediationError&> m_DisplayFailed;
    Signal<const MediatedAd&> m_Clicked;
    Signal<const MediatedAd&> m_RevenuePaid;
    Signal<const MediatedAd&> m_RewardReceived;
    Signal<const MediatedAd&> m_Hidden;
};

// Ad mediation: it asks the ad networks for ads, holds one for each unit, and shows them.
class AdService
{
public:
    // The local extra parameters under which a header bid, or the reason for its lack, goes along with a load.
    static constexpr auto BidResponseKey = "bid_response";
    static constexpr auto BidErrorKey = "bid_error";

    struct Options
    {
        bool m_HasUserConsent = false;
        bool m_IsVerbose = false;
        bool m_HasCreativeDebugger = false;
        bool m_HandlesExceptions = false;
    };

    virtual ~AdService() = default;

    virtual void Configure(const Options& options) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    // `onStarted` is told which consent rules hold where the player is.
    virtual void Start(Callback<void(const std::string& userGeography)> onStarted) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTablet() const = 0;
    // For developers: what has been asked for, and what came of it.
    virtual void ShowMediationDebugger() = 0;

    virtual MediationEvents& Events(AdKind kind) = 0;
    virtual void SetLocalExtraParameter(AdKind kind, const std::string& unitId, const std::string& key,
                                        const std::string& value) = 0;

    // Full-screen ads.

    // Answered once: loaded, or load failed.
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    // Of the unit's ready ad. Even a ready ad may have none.
    virtual std::optional<MediatedAd> AdInfo(AdKind kind, const std::string& unitId) const = 0;
    // Uses the ready ad up. Then come displayed, revenue paid, perhaps reward received, and hidden; or display failed.
    virtual void Show(AdKind kind, const std::string& unitId, const std::string& placement,
                      const std::string& customData) = 0;

    // The banner loads and renews its ads by itself, and is hidden until it is shown.

    virtual void CreateBanner(const std::string& unitId, BannerPlace place) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, Color color) = 0;
    virtual void SetBannerCustomData(const std::string& unitId, const std::string& customData) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
};
