/*
 * Builds one tab and one task list for each day of the manager's record, and selects the same day
 * in both. Showing the dialog has the manager check for updates first, then builds the days, picks
 * the saved one and starts the countdown. A tapped tab comes back through OnCheckTab, which the
 * opening uses too, and closing raises an event for the state of the newbie button.
 */
#include "events/collection_offers/views/newbie/NewbieDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/collection_offers/views/newbie/NewbieCountdown.h"
#include "events/collection_offers/views/newbie/TabDayBtn.h"
#include "events/collection_offers/views/newbie/TaskListUI.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(NewbieDialog);

void NewbieDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_BgBtn, m_Countdown, m_TabParent, m_TabDayBtnObj, m_TaskListUIParent, m_TaskListUIObj);
}

void NewbieDialog::OnCreate()
{
    m_BgBtn->m_Clicked.Connect(this, [] { EventManager::Instance().TriggerEvent(EventName::HideNewbieRewardToast); });
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
}

void NewbieDialog::OnClickCloseBtn()
{
    CloseSelf();
}

void NewbieDialog::OnShow(const AnyList& /*parameters*/)
{
    NewbieManager& newbie = NewbieManager::Instance();
    newbie.SetShowDialog();
    newbie.CheckUpdate();
    BuildDays();
    // Comes after BuildDays, since an empty tab list turns each day into 0 and leaves nothing to
    // select.
    OnCheckTab(newbie.GetSaveData().m_LastSelectedDay);
    m_Countdown->StartRefreshTime();
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::BerginneChallenge_Show);
    newbie.ReportProgressEvent();
}

void NewbieDialog::OnClose(Sequence /*sequence*/)
{
    EventManager::Instance().TriggerEvent(EventName::UpdateNewbieBtnState);
}

void NewbieDialog::BuildDays()
{
    const NewbieManager& newbie = NewbieManager::Instance();
    const int lastOpenDay = newbie.GetUnlockDay();
    for (const NewbieDayConfig& config : newbie.GetSaveData().m_DayConfigList)
    {
        TabDayBtn& tab = Clone(*m_TabDayBtnObj, m_TabParent);
        tab.SetName(Format("Day{0}", config.m_Day + 1));
        tab.InitUI(config.m_Day, config.m_Day <= lastOpenDay, {this, [this](int day) { OnCheckTab(day); }});
        m_TabBtnList.emplace_back(&tab);

        TaskListUI& list = Clone(*m_TaskListUIObj, m_TaskListUIParent);
        // Must come before OnCheckTab, as the list's GetDay reads this config.
        list.SetData(config);
        m_TaskListUIList.emplace_back(&list);
    }
}

void NewbieDialog::OnCheckTab(int day)
{
    // Days count from 0: with seven tabs and unlock day 2, a saved day of 4 selects day 0.
    if (day < 0 || day >= std::ssize(m_TabBtnList) || day > NewbieManager::Instance().GetUnlockDay())
        day = 0;
    for (TabDayBtn* tab : m_TabBtnList)
        tab->SetCheck(tab->GetDay() == day);
    for (TaskListUI* list : m_TaskListUIList)
        list->SetCheck(list->GetDay() == day);
}
