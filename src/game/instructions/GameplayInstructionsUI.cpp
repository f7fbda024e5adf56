/*
 * Builds the list of entries once by cloning a template for each distinct goal; later calls only
 * make the list visible again.
 */
#include "game/instructions/GameplayInstructionsUI.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Layout.h"
#include "game/instructions/GameplayInstructionsItem.h"

#include <algorithm>

REGISTER_COMPONENT(GameplayInstructionsUI);

void GameplayInstructionsUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ScrollContent, m_InstructionsItem);
}

void GameplayInstructionsUI::Show(const std::vector<GoalType>& goalList)
{
    if (goalList.empty())
        return;
    SetActive(true);
    // The flag is set on the first call with goals, so entries are not added twice.
    if (std::exchange(m_Init, true))
        return;
    for (const GoalType goalType : DeduplicationList(goalList))
        CreateItem(goalType);
    // Done at once, so that a caller can measure the content right after Show.
    Layout::RebuildNow(*m_ScrollContent);
}

void GameplayInstructionsUI::Hide()
{
    SetActive(false);
}

std::vector<GoalType> GameplayInstructionsUI::DeduplicationList(const std::vector<GoalType>& goalList)
{
    // Grass, Elf, Grass becomes Grass, Elf.
    std::vector<GoalType> kinds;
    for (const GoalType goalType : goalList)
        if (std::ranges::count(kinds, goalType) == 0)
            kinds.push_back(goalType);
    return kinds;
}

void GameplayInstructionsUI::CreateItem(GoalType goalType)
{
    Clone(*m_InstructionsItem, m_ScrollContent).SetUI(goalType);
}
