/*
 * Runs two separate flows: the privacy notice, remembered by a stored flag, and the request for
 * advertising consent, which repeats until it succeeds. The consent flow goes from
 * InitializeUMPAndATTFlow through InitializeGoogleUMPFlow to UpdateConsentInfo, and on to
 * ShowConsentForm if consent is still lacking. Their results come back through InvokeCallback,
 * which hands them to the main thread. The retry count, the notice's pending action and the owner
 * given to the service callbacks live in one global PrivacyState.
 */
#include "sdk/core/PrivacyManager.h"

#include "engine/core/Saturate.h"
#include "engine/core/Strings.h"
#include "engine/storage/Store.h"
#include "sdk/core/RetryDelay.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvLogger.h"
#include "services/ConsentService.h"

namespace Zorvane
{
namespace
{
// Being an Owner, it is passed along with the callbacks given to the consent service, which ties
// them to this state.
struct PrivacyState : Owner
{
    DialogCallbackProxy DialogCallback;
    // Failures in a row since the last success. It sets the length of the next wait.
    int retryAttempt = 0;
    // One slot only: showing another notice replaces the action of the one before.
    Action onContinueClickEvent;
};

PrivacyState& State()
{
    return Global<PrivacyState>();
}

ConsentService& Service()
{
    return Provided<ConsentService>();
}

// Lets the flows accept an empty callback.
void RunIfSet(const Action& action)
{
    if (action)
        action();
}
} // namespace

void PrivacyManager::InitializePrivacyFlow(const Action& callback)
{
    if (IsPrivacyObtained())
        return RunIfSet(callback);
    ZorvEventHandler::ShowPrivacyPolicyFlowEvent([callback] {
        // Stored before the callback runs, so the callback already finds IsPrivacyObtained() true.
        Store::SetInt(PrivacyPolicyShown, 1);
        RunIfSet(callback);
    });
}

bool PrivacyManager::IsPrivacyObtained()
{
    return Store::GetInt(PrivacyPolicyShown) == 1;
}

void PrivacyManager::ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                                       const std::string& privacyUrl, Action continueCallback)
{
    // Set before the notice is requested, so that a button press finds the action in place.
    State().onContinueClickEvent = std::move(continueCallback);
    ZorvLogger::Log(TAG, "ShowPrivacyDialog");
    const auto onEvent = [](std::string_view function) { State().DialogCallback.onEvent(function); };
    Service().ShowPrivacyDialog({appName, termsUrl, privacyUrl}, {&State(), onEvent});
}

// The name is copied into a string because the queued action may run after the caller's buffer is
// gone.
void DialogCallbackProxy::onEvent(std::string_view function) const
{
    StatusManager::ContinueWithOnMainThread(
        [function = std::string(function)] { PrivacyManager::HandleDialogCallback(function); });
}

void PrivacyManager::HandleDialogCallback(std::string_view functionName)
{
    // A copy runs, since it may show another notice.
    if (functionName == ConsentService::PositiveButton || functionName == ConsentService::NegativeButton)
        RunIfSet(Action(State().onContinueClickEvent));
}

void PrivacyManager::InitializeUMPAndATTFlow(const Action& callback)
{
    InitializeGoogleUMPFlow([callback] {
        ZorvLogger::Log(TAG, Format("Consent: {0}, tracking determined: {1}", IsGoogleUMPConsent(), IsAttDetermined()));
        RunIfSet(callback);
    });
}

// Each result other than SUCCESS, whether FAIL or FORM_FAIL, schedules another full attempt. The
// completion event can run twice, since UpdateConsentInfo may report an earlier consent and later
// a renewed one, so it must bear that.
void PrivacyManager::InitializeGoogleUMPFlow(const Action& onUmpCompleteEvent)
{
    ZorvLogger::Log(TAG, Format("Asking for consent, after {0} failed attempts", State().retryAttempt));
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the callback's copy in the capture
    UpdateConsentInfo([onUmpCompleteEvent](const RequestResult& result) {
        ZorvLogger::Log(TAG, Format("{0}: {1}", result.Code, result.Message));
        int& failures = State().retryAttempt;
        if (result.Code == ResultCode::SUCCESS)
        {
            RunIfSet(onUmpCompleteEvent);
            // The next flow starts again from the shortest wait.
            failures = 0;
            return;
        }
        // The first failure waits 2 seconds, the second 4, and from the sixth on it stays at 64.
        // The sum saturates, so a long series cannot overflow the count.
        failures = SaturatingAdd(failures, 1);
        StatusManager::Invoke([onUmpCompleteEvent] { InitializeGoogleUMPFlow(onUmpCompleteEvent); },
                              RetryDelay(failures));
    });
}

void PrivacyManager::UpdateConsentInfo(const ResultHandler& callback)
{
    // Consent from an earlier run is reported without waiting. Should it have lapsed, the form reports a second time.
    const bool hadConsent = CanRequestAds();
    const auto onUpdated = [callback, hadConsent](const ConsentService::Error& error) {
        // Existing consent outweighs an error: if ads may be requested, a failed update is not
        // reported. Without consent, an error ends the attempt and a clean update leads to the
        // form.
        if (CanRequestAds())
        {
            if (!hadConsent)
                InvokeCallback(callback, {ResultCode::SUCCESS, "First success, no form"});
        }
        else if (error)
            InvokeCallback(callback, {ResultCode::FAIL, *error});
        else
            ShowConsentForm(callback);
    };
    Service().UpdateConsentInfo({&State(), onUpdated});
    if (hadConsent)
        InvokeCallback(callback, {ResultCode::SUCCESS, "Previous success"});
}

void PrivacyManager::ShowConsentForm(const ResultHandler& callback)
{
    // A player who has refused is not asked again in this run, so that outcome is not reported.
    const auto onDismissed = [callback](const ConsentService::Error& error) {
        // Consent is checked before the error, as in UpdateConsentInfo, so an error counts only
        // while consent is missing.
        if (CanRequestAds())
            InvokeCallback(callback, {ResultCode::SUCCESS, "Consent form success"});
        else if (error)
            InvokeCallback(callback, {ResultCode::FORM_FAIL, *error});
    };
    Service().LoadAndShowFormIfRequired({&State(), onDismissed});
}

// The result is taken by value and moved into the queued action, which may outlive the caller's
// copy.
void PrivacyManager::InvokeCallback(const ResultHandler& callback, RequestResult result)
{
    if (callback)
        StatusManager::ContinueWithOnMainThread([callback, result = std::move(result)] { callback(result); });
}

void PrivacyManager::ShowPrivacyOptionsForm(const std::function<void(bool)>& onShowPrivacyOptionsCallback)
{
    ZorvLogger::Log(TAG, "Showing privacy options form.");
    const auto onDismissed = [callback = onShowPrivacyOptionsCallback](const ConsentService::Error& error) {
        if (error)
            ZorvLogger::LogError(TAG, "Error showing privacy options form with error: " + *error);
        // Runs after a failure as well, so the caller always learns whether the options are still
        // required once the form reports back.
        if (callback)
            callback(Service().ArePrivacyOptionsRequired());
    };
    Service().ShowPrivacyOptionsForm({&State(), onDismissed});
}

// Clears both the stored flag of the notice and the service's consent. The retry count and the
// notice's pending action stay.
void PrivacyManager::ResetConsent()
{
    Store::DeleteKey(PrivacyPolicyShown);
    Service().Reset();
}

bool PrivacyManager::CanRequestAds()
{
    return StatusManager::IsEditor() || Service().CanRequestAds();
}

bool PrivacyManager::HasUserConsent()
{
    const bool hasConsent = IsGoogleUMPConsent();
    ZorvLogger::Log(TAG, Format("User Consent: {0}", hasConsent));
    return hasConsent;
}

// A single "0" is enough to refuse: "1111" gives true and "1101" false. An empty string holds no
// "0", so it gives true as well.
bool PrivacyManager::IsGoogleUMPConsent()
{
    const std::string purposes = GetPurposeConsents();
    ZorvLogger::Log(TAG, "Purpose consents: " + purposes);
    return !Strings::Contains(purposes, "0");
}
} // namespace Zorvane
