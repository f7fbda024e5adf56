#pragma once

#include "engine/scene/Component.h"
#include "puzzle/levels/LevelKinds.h"

class GameplayInstructionsItem;

// A scrolling list that explains goals, one entry for each kind.
class GameplayInstructionsUI : public Component
{
public:
    // The entries are those of the first list that is not empty.
    void Show(const std::vector<GoalType>& goalList);
    void Hide();

    // Each kind once, where it first appears.
    static std::vector<GoalType> DeduplicationList(const std::vector<GoalType>& goalList);

protected:
    void Bind(Fields& fields) override;

private:
    void CreateItem(GoalType goalType);

    Ref<Node> m_ScrollContent;
    Ref<GameplayInstructionsItem> m_InstructionsItem;
    bool m_Init = false;
};
