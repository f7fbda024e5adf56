/*
 * Picks how much of the vine is visible from the step's id, by way of a small table.
 */
#include "events/streak_pass_rush/views/streak/WinningRattan.h"

#include "engine/scene/Fields.h"

#include <map>

REGISTER_COMPONENT(WinningRattan);

namespace
{
const std::map<int, int> LevelOfStep{{4, 1}, {5, 1}, {6, 2}, {7, 3}, {8, 3}, {9, 4}};
} // namespace

void WinningRattan::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Level2, m_Level3, m_Level4);
}

void WinningRattan::Show(int id)
{
    // Levels add up: id 7 gives level 3, which shows m_Level2 and m_Level3 but not m_Level4. Ids
    // outside 4 to 9 give 0 and hide the vine.
    const int level = LevelOfStep.contains(id) ? LevelOfStep.at(id) : 0;
    SetActive(level >= 1);
    m_Level2->SetActive(level >= 2);
    m_Level3->SetActive(level >= 3);
    m_Level4->SetActive(level >= 4);
}

void WinningRattan::Hide()
{
    SetActive(false);
}
