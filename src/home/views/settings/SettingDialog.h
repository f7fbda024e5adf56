#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Text;

// The switches, the language, the tutorial again, and the game's links.
class SettingDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // The button reports `event` and then runs its handler.
    void Wire(ButtonTouchEffect& button, const char* event, void (SettingDialog::*handler)());
    void UpdateLanguage();
    void OnClickCloseBtn();
    void OnClickLanguageBtn();
    void OnClickTutorialsBtn();
    void OnClickContactUSBtn();
    void OnClickTermBtn();
    void OnClickPrivacyBtn();
    void OnClickSubsBtn();
    void OnClickVolunteerBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_LanguageBtn;
    Ref<ButtonTouchEffect> m_TutorialsBtn;
    Ref<ButtonTouchEffect> m_ContactUSBtn;
    Ref<ButtonTouchEffect> m_SubsBtn;
    Ref<ButtonTouchEffect> m_VolunteerBtn;
    Ref<ButtonTouchEffect> m_TermBtn;
    Ref<ButtonTouchEffect> m_PrivacyBtn;
    Ref<Text> m_LanguageText;
    Ref<Text> m_VersionText;
};
