#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Zorvane
{
NAMED_ENUM(ResultCode, SUCCESS, FAIL, FORM_FAIL);

// What the privacy notice reports its buttons to. They may be pressed on another thread, so it only passes them on to
// the main thread.
class DialogCallbackProxy
{
public:
    void onEvent(std::string_view function) const;
};

// The privacy notice, shown once per install, and the consent that advertising waits for.
class PrivacyManager
{
public:
    static constexpr auto TAG = "Privacy";
    static constexpr auto PrivacyPolicyShown = "zorv_privacy_policy_shown";

    // How one attempt to get consent ended.
    struct RequestResult
    {
        ResultCode Code = ResultCode::SUCCESS;
        std::string Message;
    };
    using ResultHandler = std::function<void(const RequestResult&)>;

    // Asks the game, through the hub, to show the notice unless it was accepted before. `callback` runs after that.
    static void InitializePrivacyFlow(const Action& callback);
    static bool IsPrivacyObtained();
    // The notice only informs, so both of its buttons go on.
    static void ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                                  const std::string& privacyUrl, Action continueCallback);
    static void HandleDialogCallback(std::string_view functionName);

    // Tries to get consent, with growing waits, until it is there.
    static void InitializeUMPAndATTFlow(const Action& callback);
    static void InitializeGoogleUMPFlow(const Action& onUmpCompleteEvent);
    static void UpdateConsentInfo(const ResultHandler& callback);
    // The callback learns whether the player must be offered these options.
    static void ShowPrivacyOptionsForm(const std::function<void(bool)>& onShowPrivacyOptionsCallback);
    static void ResetConsent();

    static bool CanRequestAds();
    static bool HasUserConsent();
    // No purpose has been refused.
    static bool IsGoogleUMPConsent();

    // Only another platform asks for leave to track.
    static bool IsATTObtained() { return true; }
    static bool IsAttDetermined() { return true; }
    static void ShowAttPrompt(const Action& callback) { callback(); }

    // The player's choices, in the terms of the Transparency and Consent Framework.
    static std::string GetHumanReadableTCString();
    static std::string GetTCFConsentString();
    static int GetGDPRApplies();
    static std::string GetVendorConsents();
    static int GetCmpSdkID();
    static int GetCmpSdkVersion();
    static int GetPolicyVersion();
    static int GetPurposeOneTreatment();
    static int GetUseNonStandardTexts();
    static std::string GetPublisherCC();
    static std::string GetVendorLegitimateInterests();
    static std::string GetPurposeConsents();
    static std::string GetPurposeLegitimateInterests();
    static std::string GetSpecialFeaturesOptIns();
    static std::string GetPublisherRestrictions(int id);
    static std::string GetPublisherConsent();
    static std::string GetPublisherLegitimateInterests();
    static std::string GetPublisherCustomPurposesConsents();
    static std::string GetPublisherCustomPurposesLegitimateInterests();

private:
    static void InvokeCallback(const ResultHandler& callback, RequestResult result);
    static void ShowConsentForm(const ResultHandler& callback);
};
} // namespace Zorvane
