/*
 * Gathers cells and planet bodies for the rest of the class to work on. Cell queries resolve
 * positions or line indexes through the board's lookups and skip a lookup that comes back null.
 * Body queries search m_PlanetBodyDic kind by kind and hand out pointers into its vectors, which
 * hold only while those vectors are not resized.
 */
#include "puzzle/rules/ArcadeCollectHistory.h"

#include "puzzle/model/Lists.h"

CellList ArcadeCollectHistory::FindAroundCellList(CellPos pos, int loop, bool hasCenter) const
{
    const int showIndex = GetLineShowIndex(pos.line);

    CellList cells;
    for (int row = showIndex - loop; row <= showIndex + loop; ++row)
    {
        for (int column = pos.column - loop; column <= pos.column + loop; ++column)
        {
            CellData* cell = GetShownCell(row, column);
            if (cell && (hasCenter || row != showIndex || column != pos.column))
                cells.push_back(cell);
        }
    }
    return cells;
}

CellList ArcadeCollectHistory::CellsOfLines(const std::vector<int>& lineIndexes) const
{
    CellList cells;
    for (const int lineIndex : lineIndexes)
    {
        if (LineData* line = GetLineData(lineIndex))
            Lists::Append(cells, line->Cells());
    }
    return cells;
}

CellList ArcadeCollectHistory::CellsFromCentre(const std::vector<int>& lineIndexes) const
{
    CellList cells;
    for (const int lineIndex : lineIndexes)
    {
        for (const int column : GameDefine::OrderList)
        {
            if (CellData* cell = GetCellData({lineIndex, column}))
                cells.push_back(cell);
        }
    }
    return cells;
}

const PlanetBody* ArcadeCollectHistory::GetPlanetBody(CellPos pos) const
{
    for (const auto& [kind, bodies] : m_PlanetBodyDic)
    {
        if (const auto found = std::ranges::find(bodies, pos, &PlanetBody::m_Pos); found != bodies.end())
            return &*found;
    }
    return nullptr;
}

const PlanetBody* ArcadeCollectHistory::BodyCovering(const CellData& cell) const
{
    for (const auto& [kind, bodies] : m_PlanetBodyDic)
    {
        for (const PlanetBody& body : bodies)
        {
            // Matches by address, so the cell must be the board's own object and not a copy.
            if (Lists::Contains(body.m_BodyList, &cell))
                return &body;
        }
    }
    return nullptr;
}

std::vector<PlanetBody*> ArcadeCollectHistory::RemainingBodies()
{
    std::vector<PlanetBody*> bodies;
    for (const auto& [kind, indexes] : m_RemainPlanetDic)
    {
        // An index is a place in the kind's vector in m_PlanetBodyDic, so that vector must keep
        // its order.
        for (const int index : indexes)
            bodies.push_back(&m_PlanetBodyDic.at(kind)[index]);
    }
    return bodies;
}
