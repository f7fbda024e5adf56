/*
 * Follows the consent flow from the SDK's start through the consent service, and the privacy
 * notice from a button press to the game's continuation. Settings choose whether the service
 * works, fails or stays silent, and m_Completions counts how often the flow let the game go on.
 */
#include "sdk/core/PrivacyManager.h"

#include "sdk/SdkTest.h"
#include "sdk/core/StatusManager.h"
#include "services/LocalConsentService.h"

namespace Zorvane
{
namespace
{
using Consent = SdkTest;

// Refuses the second purpose, and notes the whole second of each attempt.
struct WatchedConsent : LocalConsentService
{
    void UpdateConsentInfo(Callback<void(const Error&)> done) override
    {
        m_Attempts.push_back(static_cast<int>(Clock::Time()));
        LocalConsentService::UpdateConsentInfo(std::move(done));
    }

    ConsentRecord Record() const override
    {
        ConsentRecord record;
        record.m_PurposeConsents = "1011111111";
        return record;
    }

    std::vector<int> m_Attempts;
};

TEST_F(Consent, FailuresAreRetriedWithDoublingWaitsUntilOneSucceeds)
{
    // The service must be replaced before StartSdk, which makes the first attempt at second 0.
    const auto& service = static_cast<WatchedConsent&>(Provide<ConsentService>(std::make_unique<WatchedConsent>()));
    Settings::Set("services.consent", "fails");
    StartSdk();
    RunSeconds(150);
    EXPECT_EQ(m_Completions, 0);
    Settings::Set("services.consent", "works");
    RunSeconds(150);
    // The waits are 2, 4, 8, 16, 32 and 64 seconds, and then 64 again instead of 128. The service
    // works from second 150, but that is noticed only at the next attempt, at 190.
    EXPECT_EQ(service.m_Attempts, (std::vector{0, 2, 6, 14, 30, 62, 126, 190}));
    EXPECT_EQ(m_Completions, 1);
    // The flow completes although one purpose is refused: completion needs an answer, not a full
    // consent.
    EXPECT_FALSE(PrivacyManager::HasUserConsent());
}

TEST_F(Consent, OnceGivenItNeedsNoAnswerFromTheService)
{
    StartSdk();
    for (const char* state : {"works", "fails", "silent"})
    {
        Reopen(Clock::Now());
        Settings::Set("services.consent", state);
        StartSdk();
        EXPECT_EQ(m_Completions, 1) << state;
    }
    PrivacyManager::ResetConsent();
    EXPECT_FALSE(PrivacyManager::CanRequestAds());
}

TEST_F(Consent, EachPressOnTheNoticeGoesOnLaterOnTheMainThread)
{
    StatusManager::SessionStart();
    PrivacyManager::ShowPrivacyDialog("Moonsum", "https://terms.test", "https://privacy.test",
                                      [this] { ++m_Completions; });
    const DialogCallbackProxy proxy;
    // The proxy only queues the continuation, so nothing has run until the frames do. The middle
    // name belongs to neither button and adds nothing, hence 2 and not 3.
    for (const char* function : {ConsentService::PositiveButton, "OnDismissed", ConsentService::NegativeButton})
        proxy.onEvent(function);
    EXPECT_EQ(m_Completions, 0);
    RunFrames();
    EXPECT_EQ(m_Completions, 2);
}

TEST_F(Consent, AGameThatShowsNoNoticeGoesOnAtOnce)
{
    // Nobody subscribes to the event that asks for the notice, so the flow counts as passed within
    // the call.
    PrivacyManager::InitializePrivacyFlow([this] { ++m_Completions; });
    EXPECT_EQ(m_Completions, 1);
    EXPECT_TRUE(PrivacyManager::IsPrivacyObtained());
}
} // namespace
} // namespace Zorvane
