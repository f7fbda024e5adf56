#pragma once

#include "engine/scene/Component.h"

class TaskItem;
struct NewbieDayConfig;

// The tasks of one day of the newbie programme. Its rows are made when it is first shown.
class TaskListUI : public Component
{
public:
    // The day is one of the manager's record.
    void SetData(const NewbieDayConfig& config) { m_Config = &config; }
    void SetCheck(bool check);
    int GetDay() const;

protected:
    void Bind(Fields& fields) override;

private:
    void InitUI();

    Ref<Node> m_TaskParent;
    Ref<TaskItem> m_TaskItemObj;

    const NewbieDayConfig* m_Config = nullptr;
    bool m_Init = false;
};
