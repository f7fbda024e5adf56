/*
 * Plays the privacy notice through the real interface: it stays over a scene change, its links
 * open in the browser, and it returns at each start until a button is pressed. Scripts passed to
 * Play tap and look, while m_Continuations counts how often the flow let the game go on.
 */
#include "engine/scene/World.h"
#include "sdk/core/PrivacyManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "services/LocalBrowser.h"
#include "support/GameTest.h"

using namespace Zorvane;

namespace
{
class PrivacyNoticeTest : public GameTest
{
protected:
    // A new run, which gets as far as the privacy flow and then changes its scene.
    void Start()
    {
        Play("restart\nshow Kit/Home");
        ZorvEventHandler::OnShowPrivacyPolicyFlowEvent().Subscribe(&m_Game, [](Action goOn) {
            PrivacyManager::ShowPrivacyDialog("Moonsum", "https://terms.test", "https://privacy.test", std::move(goOn));
        });
        m_Continuations = 0;
        PrivacyManager::InitializePrivacyFlow([this] { ++m_Continuations; });
        World::Instance().LoadScene("Empty");
        Play("wait 1");
    }

    Owner m_Game;
    int m_Continuations = 0;
};

TEST_F(PrivacyNoticeTest, ItReturnsAtEveryStartUntilEitherButtonIsPressed)
{
    Start();
    Play("see Welcome to Moonsum!\ntap m_TermsBtn\ntap m_PrivacyBtn");
    EXPECT_EQ(dynamic_cast<LocalBrowser&>(Provided<Browser>()).Recorded(),
              (std::vector<std::string>{"https://terms.test", "https://privacy.test"}));

    // Dismissing counts as an answer just as accepting does. After either, the next start shows no
    // notice and continues by itself.
    for (const std::string button : {"m_AcceptBtn", "m_DismissBtn"})
    {
        Start();
        EXPECT_EQ(m_Continuations, 0);
        Play("tap " + button + "\nwait 1\nabsent PrivacyNotice");
        EXPECT_EQ(m_Continuations, 1);

        Start();
        Play("absent PrivacyNotice");
        EXPECT_EQ(m_Continuations, 1);
        // Forgets the answer, so that the second button meets the notice again.
        PrivacyManager::ResetConsent();
    }
}
} // namespace
