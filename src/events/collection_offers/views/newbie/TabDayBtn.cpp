/*
 * Draws one day's tab as selected, unselected or locked, and on a tap saves the day with the
 * manager before passing it to the callback from InitUI.
 */
#include "events/collection_offers/views/newbie/TabDayBtn.h"

#include "app/core/EventManager.h"
#include "app/localisation/LanguageKey.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"

REGISTER_COMPONENT(TabDayBtn);

void TabDayBtn::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Btn, m_Bg, m_CheckBg, m_Text, m_LockObj, m_RedPoint, m_TextColors);
}

void TabDayBtn::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::UpdateNewbieRedPoint, this, &TabDayBtn::UpdateNewbieRedPoint);
    m_Btn->AddListener(this, [this] { OnClickBtn(); });
}

void TabDayBtn::InitUI(int day, bool unlock, Callback<void(int)> checkAction)
{
    m_Day = day;
    m_Unlock = unlock;
    m_CheckAction = std::move(checkAction);

    SetActive(true);
    m_LockObj->SetActive(!unlock);
    m_Btn->SetEnable(unlock);
    m_Text->SetTerm(LanguageKey::day, day + 1);
    // Reads m_Day, so it must follow the assignment above.
    UpdateNewbieRedPoint();
    SetCheck(false);
}

void TabDayBtn::SetCheck(bool check)
{
    m_CheckBg->SetActive(check);
    m_Bg->SetActive(!check);
    // False and true index the first two colours; a locked tab takes the last one whatever `check`
    // is.
    m_Text->SetColor(m_Unlock ? m_TextColors.at(check) : m_TextColors.back());
}

void TabDayBtn::OnClickBtn()
{
    NewbieManager& newbie = NewbieManager::Instance();
    // The unlock day is read afresh here, while m_Unlock keeps the state given to InitUI.
    if (m_Day <= newbie.GetUnlockDay())
    {
        newbie.SetLastSelectedDay(m_Day);
        m_CheckAction(m_Day);
    }
    EventManager::Instance().TriggerEvent(EventName::HideNewbieRewardToast);
}

void TabDayBtn::UpdateNewbieRedPoint()
{
    m_RedPoint->SetActive(NewbieManager::Instance().HasNoClaim(m_Day));
}
