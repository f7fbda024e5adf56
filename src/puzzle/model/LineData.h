#pragma once

#include "puzzle/model/CellData.h"

#include <array>
#include <optional>
#include <string_view>

// How many number cells there are, and how many of them are not yet taken.
struct FindData
{
    int total = 0;
    int remain = 0;
};

// One line of the board: nine cells, by column.
class LineData : public Owner
{
public:
    // A cell's number, and whether it starts out taken.
    struct Entry
    {
        int value = 0;
        bool isFind = false;
    };

    // Columns past the end of the list are blank.
    explicit LineData(int lineIndex, const std::vector<int>& numbers = {});
    LineData(int lineIndex, const std::vector<Entry>& entries);

    // The line as a saved game holds it: "4:0-7-0-None,1-3-1-None,2-5-0-ElimCross-2,..."
    std::string ToString() const;
    // Nothing for a text outside that format.
    static std::optional<LineData> Parse(std::string_view text);

    // Cleared: no number, prop or stone is left in it.
    bool CheckIsFind() const { return GetNotFindNum() == 0; }
    int GetNotFindNum() const;
    // Adds this line's cells to the running totals.
    void GetFindData(FindData& totals) const;

    CellList Cells();
    CellList GetUseCellList();
    CellList GetWebList();
    // The first taken cell that carries this reward mark, if any.
    CellData* GetRewardCellData(FindType mark);
    CellData* GetMoonCellData() { return GetRewardCellData(FindType::TenPass); }
    // The nearest blocker on that side of one of this line's cells; without a cell, from the far end of the line.
    CellData* GetLeftUsePairCell(const CellData* from);
    CellData* GetRightUsePairCell(const CellData* from);

    int m_LineIndex = 0;
    std::array<CellData, GameDefine::ColumnNum> m_CellDataArray;

private:
    CellData* FirstBlocker(const CellData* from, int columnStep);
};
