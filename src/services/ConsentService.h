#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Global.h"

#include <map>
#include <optional>
#include <string>

// The player's choices in the terms of the Transparency and Consent Framework. A list of choices is a "1" or "0" for
// each purpose or vendor. All is empty or 0 while none have been made.
struct ConsentRecord
{
    int m_CmpSdkId = 0;
    int m_CmpSdkVersion = 0;
    int m_PolicyVersion = 0;
    int m_GdprApplies = 0;
    int m_PurposeOneTreatment = 0;
    int m_UseNonStandardTexts = 0;
    std::string m_PublisherCountry;
    std::string m_ConsentString;
    std::string m_VendorConsents;
    std::string m_VendorLegitimateInterests;
    std::string m_PurposeConsents;
    std::string m_PurposeLegitimateInterests;
    std::string m_SpecialFeaturesOptIns;
    // By purpose.
    std::map<int, std::string> m_PublisherRestrictions;
    std::string m_PublisherConsent;
    std::string m_PublisherLegitimateInterests;
    std::string m_PublisherCustomPurposesConsents;
    std::string m_PublisherCustomPurposesLegitimateInterests;
};

// Shows the privacy notice, and gathers and keeps the player's consent to advertising.
class ConsentService
{
public:
    using Error = std::optional<std::string>;

    // The notice's buttons.
    static constexpr auto PositiveButton = "OnPositiveButtonClicked";
    static constexpr auto NegativeButton = "OnNegativeButtonClicked";

    struct Notice
    {
        std::string m_AppName;
        std::string m_TermsUrl;
        std::string m_PrivacyUrl;
    };

    virtual ~ConsentService() = default;

    virtual void ShowPrivacyDialog(const Notice& notice, Callback<void(std::string_view button)> onEvent) = 0;

    // Finds out whether consent must be asked for.
    virtual void UpdateConsentInfo(Callback<void(const Error&)> done) = 0;
    virtual void LoadAndShowFormIfRequired(Callback<void(const Error&)> done) = 0;
    virtual void ShowPrivacyOptionsForm(Callback<void(const Error&)> done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool ArePrivacyOptionsRequired() const = 0;
    virtual ConsentRecord Record() const = 0;
    virtual void Reset() = 0;
};
