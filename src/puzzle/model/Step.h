#pragma once

#include "puzzle/model/CellData.h"

#include <optional>
#include <string_view>

NAMED_ENUM(StepType, FindPair, Hammer, FindProp);

// One move that can be undone.
class Step
{
public:
    // Call it before the move changes the cells.
    Step(StepType stepType, const CellList& cells, int addScore = 0);

    // The step as a saved game holds it: "FindPair:4-2-7-0-None,4-3-3-0-None:10"
    std::string ToString() const;
    // Nothing for a text outside that format.
    static std::optional<Step> Parse(std::string_view text);

    StepType m_StepType;
    // Clones of the cells as they were before the move.
    std::vector<CellData> m_DataList;
    int m_AddScore;
};
