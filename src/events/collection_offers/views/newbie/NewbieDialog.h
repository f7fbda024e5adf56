#pragma once

#include "app/ui/UIBase.h"

class Button;
class ButtonTouchEffect;
class NewbieCountdown;
class TabDayBtn;
class TaskListUI;

// The newbie programme: the bar of chests over a tab of tasks for each day. A day that begins while it is open stays
// locked until the next time.
class NewbieDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnClose(Sequence sequence) override;

private:
    void BuildDays();
    // A day that is not open gives the first.
    void OnCheckTab(int day);
    void OnClickCloseBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<Button> m_BgBtn;
    Ref<NewbieCountdown> m_Countdown;
    Ref<Node> m_TabParent;
    Ref<TabDayBtn> m_TabDayBtnObj;
    Ref<Node> m_TaskListUIParent;
    Ref<TaskListUI> m_TaskListUIObj;

    std::vector<Ref<TabDayBtn>> m_TabBtnList;
    std::vector<Ref<TaskListUI>> m_TaskListUIList;
};
