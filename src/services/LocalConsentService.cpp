/*
 * Reduces consent to one stored flag, which the form sets, Reset deletes, and CanRequestAds and
 * Record read. It outlasts a run of the game.
 */
#include "services/LocalConsentService.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "services/PrivacyNotice.h"

namespace
{
constexpr auto GivenKey = "local_consent_given";
// A "1" for each of ten purposes.
constexpr auto EveryPurpose = "1111111111";

ConsentService::Error ErrorUnless(bool works)
{
    return works ? ConsentService::Error() : "The service is unavailable";
}
} // namespace

void LocalConsentService::ShowPrivacyDialog(const Notice& notice, Callback<void(std::string_view button)> onEvent)
{
    if (auto* view = Instantiate<PrivacyNotice>("Services/PrivacyNotice", &World::Instance().Root()))
        view->Show(notice, std::move(onEvent));
}

void LocalConsentService::UpdateConsentInfo(Callback<void(const Error&)> done)
{
    m_Behaviour.Answer([done](bool works) { done(ErrorUnless(works)); });
}

void LocalConsentService::LoadAndShowFormIfRequired(Callback<void(const Error&)> done)
{
    // No form appears: a working service counts as consent given. The flag is stored before the
    // callback, so CanRequestAds is already true inside it. A failure leaves earlier consent as it
    // was.
    m_Behaviour.Answer([done](bool works) {
        if (works)
            Store::SetInt(GivenKey, 1);
        done(ErrorUnless(works));
    });
}

void LocalConsentService::ShowPrivacyOptionsForm(Callback<void(const Error&)> done)
{
    LoadAndShowFormIfRequired(std::move(done));
}

bool LocalConsentService::CanRequestAds() const
{
    return Store::GetInt(GivenKey) == 1;
}

ConsentRecord LocalConsentService::Record() const
{
    // Without consent it stays at its defaults, which mean that no choice was made.
    ConsentRecord record;
    if (CanRequestAds())
        record.m_PurposeConsents = EveryPurpose;
    return record;
}

void LocalConsentService::Reset()
{
    Store::DeleteKey(GivenKey);
}
