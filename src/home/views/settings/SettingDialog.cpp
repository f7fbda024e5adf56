/*
 * Gives each button an analytics event and a handler once, in OnCreate. The handlers open another
 * dialog, start the tutorial scene, ask for feedback or hand an address to the browser. The
 * language label is the one part that changes later: it is filled at creation and again on each
 * UpdateLanguage event, so it stays right when the language changes while this dialog is open.
 */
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
void Browse(const std::string& address)
{
    Provided<Browser>().Open(address);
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
    Wire(*m_CloseBtn, Click_Setting_Close, &SettingDialog::OnClickCloseBtn);
    Wire(*m_LanguageBtn, Click_Setting_Language, &SettingDialog::OnClickLanguageBtn);
    Wire(*m_TutorialsBtn, Click_Setting_Tutorials, &SettingDialog::OnClickTutorialsBtn);
    Wire(*m_ContactUSBtn, Click_Setting_ContactUS, &SettingDialog::OnClickContactUSBtn);
    Wire(*m_SubsBtn, Click_Setting_Subs, &SettingDialog::OnClickSubsBtn);
    Wire(*m_VolunteerBtn, Click_Setting_Volunteer_Translate, &SettingDialog::OnClickVolunteerBtn);
    Wire(*m_TermBtn, Click_Setting_Terms, &SettingDialog::OnClickTermBtn);
    Wire(*m_PrivacyBtn, Click_Setting_Privacy, &SettingDialog::OnClickPrivacyBtn);

    // The event covers later changes only, so the direct call below is what fills the label the
    // first time.
    EventManager::Instance().RegisterEvent(EventName::UpdateLanguage, this, &SettingDialog::UpdateLanguage);
    UpdateLanguage();
    m_VersionText->SetText("V " + Settings::Text("version"));
    AnalyticsManager::SendEvent(Dialog_Setting_Show);
}

// The listener keeps the pointer `event`, not a copy of its text, so the string must live as long
// as the button does, as a constant does.
void SettingDialog::Wire(ButtonTouchEffect& button, const char* event, void (SettingDialog::*handler)())
{
    button.AddListener(this, [this, event, handler] {
        // The event goes out before the handler runs, because some handlers close this dialog or
        // leave the scene.
        AnalyticsManager::SendEvent(event);
        (this->*handler)();
    });
}

void SettingDialog::UpdateLanguage()
{
    m_LanguageText->SetText(LanguageController::Instance().GetCurrentLanguage());
}

void SettingDialog::OnClickCloseBtn()
{
    CloseSelf();
}

void SettingDialog::OnClickLanguageBtn()
{
    UIManager::Instance().ShowUI(UIPath::LanguageDialog);
}

void SettingDialog::OnClickTutorialsBtn()
{
    // The tutorial state is set before the scene is loaded, so that the new scene finds it already
    // on when it starts.
    PlayerDataModule::Instance().SetTutorialState(true);
    CloseSelf();
    SceneController::Instance().LoadScene(GameScene::FirstGame);
}

void SettingDialog::OnClickContactUSBtn()
{
    Zorvane::StatusManager::Feedback();
    CloseSelf();
}

void SettingDialog::OnClickTermBtn()
{
    // The address is asked for at each click and not kept from OnCreate.
    Browse(InternationalizationDefine::TermsUrl());
}

void SettingDialog::OnClickPrivacyBtn()
{
    Browse(InternationalizationDefine::PrivacyUrl());
}

void SettingDialog::OnClickSubsBtn()
{
    Browse(InternationalizationDefine::SubscriptionManageUrl());
}

void SettingDialog::OnClickVolunteerBtn()
{
    UIManager::Instance().ShowUI(UIPath::VolunteerTranslateDialog);
}
