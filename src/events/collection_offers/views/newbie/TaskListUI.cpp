/*
 * Makes a row for each task of its day the first time that day is selected, and afterwards only
 * switches the list on and off.
 */
#include "events/collection_offers/views/newbie/TaskListUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "events/collection_offers/rules/newbie/NewbieSaveData.h"
#include "events/collection_offers/views/newbie/TaskItem.h"

REGISTER_COMPONENT(TaskListUI);

void TaskListUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_TaskParent, m_TaskItemObj);
}

void TaskListUI::SetCheck(bool check)
{
    // The flag is left alone while `check` is false, so a day that is merely deselected doesn't
    // count as built.
    if (check && !std::exchange(m_Init, true))
        InitUI();
    SetActive(check);
}

int TaskListUI::GetDay() const
{
    return m_Config->m_Day;
}

void TaskListUI::InitUI()
{
    for (const NewbieTask& task : m_Config->m_TaskList)
    {
        TaskItem& row = Clone(*m_TaskItemObj, m_TaskParent);
        row.SetName(Format("Task{0}", task.m_Id + 1));
        row.InitUI(GetDay(), task);
    }
}
