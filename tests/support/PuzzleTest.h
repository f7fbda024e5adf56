#pragma once

#include "app/storage/PlayerDataModule.h"
#include "engine/core/Random.h"
#include "support/DrawnBoard.h"
#include "support/GlobalsTest.h"

#include <gmock/gmock.h>

inline void PrintTo(CellPos pos, std::ostream* out)
{
    *out << '(' << pos.line << ',' << pos.column << ')';
}

// A level drawn as text (see DrawnBoard.h), played without any view.
class PuzzleTest : public GlobalsTest
{
protected:
    using Positions = std::vector<CellPos>;

    static constexpr LineRange AllInView{0, 99};
    // Enough repeats for a rule that only sometimes goes wrong to do so.
    static constexpr int Tries = 40;

    ArcadeCollectHistory& Start(std::string_view drawing, const std::function<void(ArcadeLevel&)>& adjust = {})
    {
        DrawnBoard board(drawing);
        if (adjust)
            adjust(board.m_Level);
        m_Rules = board.Start();
        return *m_Rules;
    }

    // As if the game had been left and started again.
    ArcadeCollectHistory& Restore()
    {
        m_Rules = std::make_unique<ArcadeCollectHistory>(m_Rules->m_ArcadeLevel, m_Rules->ToString());
        return *m_Rules;
    }

    // Whether the two are a pair is not asked, so that a board needs only the cells that matter.
    TakeResult Take(CellPos a, CellPos b, LineRange inView = AllInView)
    {
        return m_Rules->FindCellPair(Cell(a), Cell(b), inView);
    }

    CellData& Cell(CellPos pos) const { return *m_Rules->GetCellData(pos); }
    std::string Board() const { return DrawnBoard::Of(*m_Rules); }
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    static Positions PositionsOf(const CellList& cells)
    {
        Positions positions;
        for (const CellData* cell : cells)
            positions.push_back(cell->m_Pos);
        return positions;
    }

    std::unique_ptr<ArcadeCollectHistory> m_Rules;
};
