#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class SignInItem;
class Text;

// The calendar of the seven-day sign-in. Until today's gift is taken, that is the only way out.
class DailySignInDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void ShowDays();
    void UpdateTenPassUI();
    void OnTenPassBought();
    void OnClickSignInBtn();
    void OnClickTenPassBtn();
    void OnClickCloseBtn();

    Ref<Node> m_TenPassObj;
    Ref<Node> m_SignInMessageObj;
    Ref<Node> m_TenPassProductObj;
    Ref<ButtonTouchEffect> m_TenPassBtn;
    // The first six days are copies of this one.
    Ref<SignInItem> m_SignInItem;
    Ref<SignInItem> m_SignInItem7;
    Ref<Node> m_SignInItemParent;
    Ref<ButtonTouchEffect> m_SignInBtn;
    Ref<Text> m_SignInText;
    Ref<ButtonTouchEffect> m_CloseBtn;

    bool m_IsTenPass = false;
    bool m_IsTodaySignIn = false;
    std::vector<Ref<SignInItem>> m_SignInItems;
};
