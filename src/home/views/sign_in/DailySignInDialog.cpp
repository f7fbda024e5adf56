/*
 * Shows the week's gifts with their state and leads on to claiming today's. Opening it reads the
 * pass and whether today is signed, and both decide the buttons and how each day looks. Claiming
 * happens in a separate reward dialog, which closes this one when it is done. A pass bought
 * meanwhile arrives as an event and updates the days already on show.
 */
#include "home/views/sign_in/DailySignInDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "home/rules/RewardPropController.h"
#include "home/views/sign_in/SignInItem.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(DailySignInDialog);

using Zorvane::AnalyticsManager;

void DailySignInDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_TenPassObj, m_SignInMessageObj, m_TenPassProductObj, m_TenPassBtn, m_SignInItem, m_SignInItem7,
         m_SignInItemParent, m_SignInBtn, m_SignInText, m_CloseBtn);
}

void DailySignInDialog::OnCreate()
{
    m_TenPassBtn->AddListener(this, [this] { OnClickTenPassBtn(); });
    m_SignInBtn->AddListener(this, [this] { OnClickSignInBtn(); });
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    // The sale runs in another dialog on top of this one, so its success is learnt through the
    // event.
    EventManager::Instance().RegisterEvent(EventName::TENPASS_PURCHASE_SUCCESS, this,
                                           &DailySignInDialog::OnTenPassBought);
}

void DailySignInDialog::OnShow(const AnyList& /*parameters*/)
{
    // Must come before ShowDays, which hands the pass state to each day.
    UpdateTenPassUI();
    m_IsTodaySignIn = RewardPropController::Instance().IsTodaySigned();
    // The two buttons are opposites: before signing in, only the claim works and there is no close
    // button; afterwards it is the other way round.
    m_CloseBtn->SetActive(m_IsTodaySignIn);
    m_SignInBtn->SetInteractable(!m_IsTodaySignIn);
    m_SignInText->SetTerm(m_IsTodaySignIn ? "sign_in_tomorrow" : "claim");
    ShowDays();
    AnalyticsManager::SendEvent(AnalyticsEvents::DailySignIn_Show);
}

void DailySignInDialog::ShowDays()
{
    constexpr int LastDay = RewardPropController::Const::SignInDayCount - 1;
    const RewardPropController& rewards = RewardPropController::Instance();
    // Days count from 0. Once today is signed, the count includes it and one is taken off. With a
    // count of 3, today is day 3 if still unsigned, or day 2 if signed.
    const int today = rewards.DailySignInDays() - (m_IsTodaySignIn ? 1 : 0);
    for (int day = 0; day <= LastDay; ++day)
    {
        // The last day has an item of its own in the layout; the days before it are cloned from
        // the template.
        SignInItem& item = day < LastDay ? Clone(*m_SignInItem, m_SignInItemParent) : *m_SignInItem7;
        // Earlier days are always signed, today only if it has been claimed. With today at 2 and
        // signed, days 0 to 2 are marked and 3 to 6 are not.
        const bool isSigned = day < today || (day == today && m_IsTodaySignIn);
        item.SetActive(true);
        item.Show(day, rewards.GetSignInReward(day), day == today, isSigned, m_IsTenPass);
        // Kept so that a pass bought later can update the items.
        m_SignInItems.emplace_back(item);
    }
}

void DailySignInDialog::UpdateTenPassUI()
{
    // Stored as well as shown, since the days read it afterwards.
    m_IsTenPass = PlayerDataModule::Instance().TenPassIsGetPass();
    m_TenPassObj->SetActive(m_IsTenPass);
    m_SignInMessageObj->SetActive(!m_IsTenPass);
    m_TenPassProductObj->SetActive(!m_IsTenPass);
}

void DailySignInDialog::OnTenPassBought()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::DailySignIn_TenPass_Success);
    // Refreshes the pass flag that the loop below passes on. The items are updated in place, as
    // ShowDays would clone new ones.
    UpdateTenPassUI();
    for (const Ref<SignInItem>& item : m_SignInItems)
        item->UpdateData(m_IsTenPass);
}

void DailySignInDialog::OnClickSignInBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_DailySignIn_SignIn);
    // The calendar stays open beneath; signing in is left to the reward dialog.
    UIManager::Instance().ShowUI(UIPath::DailySignInRewardDialog);
}

void DailySignInDialog::OnClickTenPassBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_DailySignIn_TenPass);
    UIManager::Instance().ShowUI(UIPath::TenPassSaleDialog, {"DailySignIn"});
}

void DailySignInDialog::OnClickCloseBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_DailySignIn_Close);
    CloseSelf();
}
