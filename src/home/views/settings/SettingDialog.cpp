#include "home/views/settings/SettingDialog.h"

#include "app/core/EventManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/InternationalizationDefine.h"
#include "app/localisation/LanguageController.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/core/Settings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/StatusManager.h"
#include "services/Browser.h"

REGISTER_COMPONENT(SettingDialog);

using Zorvane::AnalyticsManager;

namespace
{
Action Shows(const char* path)
{
    return [path] { UIManager::Instance().ShowUI(path); };
}

Action Browses(std::string address)
{
    return [address = std::move(address)] { Provided<Browser>().Open(address); };
}
} // namespace

void SettingDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_LanguageBtn, m_TutorialsBtn, m_ContactUSBtn, m_SubsBtn, m_VolunteerBtn, m_TermBtn,
         m_PrivacyBtn, m_LanguageText, m_VersionText);
}

void SettingDialog::OnCreate()
{
    using namespace AnalyticsEvents;
    Wire(*m_CloseBtn, Click_Setting_Close, [this] { CloseSelf(); });
    Wire(*m_LanguageBtn, Click_Setting_Language, Shows(UIPath::LanguageDialog));
    Wire(*m_TutorialsBtn, Click_Setting_Tutorials, [this] { ReplayTutorial(); });
    Wire(*m_ContactUSBtn, Click_Setting_ContactUS, [this] { ContactUs(); });
    Wire(*m_SubsBtn, Click_Setting_Subs, Browses(InternationalizationDefine::SubscriptionManageUrl()));
    Wire(*m_VolunteerBtn, Click_Setting_Volunteer_Translate, Shows(UIPath::VolunteerTranslateDialog));
    Wire(*m_TermBtn, Click_Setting_Terms, Browses(InternationalizationDefine::TermsUrl()));
    Wire(*m_PrivacyBtn, Click_Setting_Privacy, Browses(InternationalizationDefine::PrivacyUrl()));

    EventManager::Instance().RegisterEvent(EventName::UpdateLanguage, this, &SettingDialog::UpdateLanguage);
    UpdateLanguage();
    m_VersionText->SetText("V " + Settings::Text("version"));
    AnalyticsManager::SendEvent(Dialog_Setting_Show);
}

void SettingDialog::Wire(ButtonTouchEffect& button, const char* event, Action action)
{
    button.AddListener(this, [event, action = std::move(action)] {
        AnalyticsManager::SendEvent(event);
        action();
    });
}

void SettingDialog::UpdateLanguage()
{
    m_LanguageText->SetText(LanguageController::Instance().GetCurrentLanguage());
}

void SettingDialog::ReplayTutorial()
{
    PlayerDataModule::Instance().SetTutorialState(true);
    CloseSelf();
    SceneController::Instance().LoadScene(GameScene::FirstGame);
}

void SettingDialog::ContactUs()
{
    Zorvane::StatusManager::Feedback();
    CloseSelf();
}
