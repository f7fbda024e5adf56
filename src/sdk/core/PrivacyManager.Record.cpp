/*
 * Reads the consent record from the ConsentService and hands out its fields one at a time, as
 * numbers or strings. The getters go through the local Record(), and nothing is cached here, so a
 * getter reflects what the service reports at that moment. GetHumanReadableTCString calls the same
 * getters to build a text listing.
 */
#include "sdk/core/PrivacyManager.h"

#include "engine/core/Format.h"
#include "sdk/core/ValueMap.h"
#include "services/ConsentService.h"

namespace Zorvane
{
namespace
{
// Gives the record by value, so each getter works on its own temporary. The getters therefore
// return copies too; a reference into the record would dangle as soon as the getter returned.
ConsentRecord Record()
{
    return Provided<ConsentService>().Record();
}
} // namespace

// Collects names and values in a table first, then writes one "name: value" line for each, in
// table order and with a line break after the last as well. Numbers and strings share the table
// because NamedValue takes both. Each row asks for the record anew, so the listing is not one
// single snapshot.
std::string PrivacyManager::GetHumanReadableTCString()
{
    const NamedValue lines[] = {
        {"IABTCF_CmpSdkID", GetCmpSdkID()},
        {"IABTCF_CmpSdkVersion", GetCmpSdkVersion()},
        {"IABTCF_PolicyVersion", GetPolicyVersion()},
        {"IABTCF_gdprApplies", GetGDPRApplies()},
        {"IABTCF_PublisherCC", GetPublisherCC()},
        {"IABTCF_PurposeOneTreatment", GetPurposeOneTreatment()},
        {"IABTCF_UseNonStandardTexts", GetUseNonStandardTexts()},
        {"IABTCF_TCString", GetTCFConsentString()},
        {"IABTCF_VendorConsents", GetVendorConsents()},
        {"IABTCF_VendorLegitimateInterests", GetVendorLegitimateInterests()},
        {"IABTCF_PurposeConsents", GetPurposeConsents()},
        {"IABTCF_PurposeLegitimateInterests", GetPurposeLegitimateInterests()},
        {"IABTCF_SpecialFeaturesOptIns", GetSpecialFeaturesOptIns()},
        {"IABTCF_PublisherRestrictions", GetPublisherRestrictions(0)},
        {"IABTCF_PublisherConsent", GetPublisherConsent()},
        {"IABTCF_PublisherLegitimateInterests", GetPublisherLegitimateInterests()},
        {"IABTCF_PublisherCustomPurposesConsents", GetPublisherCustomPurposesConsents()},
        {"IABTCF_PublisherCustomPurposesLegitimateInterests", GetPublisherCustomPurposesLegitimateInterests()},
    };
    std::string text;
    for (const auto& [name, value] : lines)
        text += Format("{0}: {1}\n", name, value.ToString());
    return text;
}

int PrivacyManager::GetCmpSdkID()
{
    return Record().m_CmpSdkId;
}

int PrivacyManager::GetCmpSdkVersion()
{
    return Record().m_CmpSdkVersion;
}

int PrivacyManager::GetPolicyVersion()
{
    return Record().m_PolicyVersion;
}

// Passed on as the service's number, not reduced to a bool, so callers must compare it themselves.
int PrivacyManager::GetGDPRApplies()
{
    return Record().m_GdprApplies;
}

std::string PrivacyManager::GetPublisherCC()
{
    return Record().m_PublisherCountry;
}

int PrivacyManager::GetPurposeOneTreatment()
{
    return Record().m_PurposeOneTreatment;
}

int PrivacyManager::GetUseNonStandardTexts()
{
    return Record().m_UseNonStandardTexts;
}

std::string PrivacyManager::GetTCFConsentString()
{
    return Record().m_ConsentString;
}

std::string PrivacyManager::GetVendorConsents()
{
    return Record().m_VendorConsents;
}

std::string PrivacyManager::GetVendorLegitimateInterests()
{
    return Record().m_VendorLegitimateInterests;
}

// PrivacyManager::IsGoogleUMPConsent searches this string for a "0" to find a refused purpose, so
// a change to its form would change that answer too.
std::string PrivacyManager::GetPurposeConsents()
{
    return Record().m_PurposeConsents;
}

std::string PrivacyManager::GetPurposeLegitimateInterests()
{
    return Record().m_PurposeLegitimateInterests;
}

std::string PrivacyManager::GetSpecialFeaturesOptIns()
{
    return Record().m_SpecialFeaturesOptIns;
}

// The id is used directly as the index into the record's restrictions, so the caller answers for
// its range. The readable listing asks for index 0 alone.
std::string PrivacyManager::GetPublisherRestrictions(int id)
{
    return Record().m_PublisherRestrictions[id];
}

std::string PrivacyManager::GetPublisherConsent()
{
    return Record().m_PublisherConsent;
}

std::string PrivacyManager::GetPublisherLegitimateInterests()
{
    return Record().m_PublisherLegitimateInterests;
}

std::string PrivacyManager::GetPublisherCustomPurposesConsents()
{
    return Record().m_PublisherCustomPurposesConsents;
}

std::string PrivacyManager::GetPublisherCustomPurposesLegitimateInterests()
{
    return Record().m_PublisherCustomPurposesLegitimateInterests;
}
} // namespace Zorvane
