#pragma once

#include "puzzle/levels/PlanetConfig.h"
#include "puzzle/model/CellData.h"

class HistoryBase;

// A slime, flower pot or letter box on the board. It blocks the square of cells that it covers, and is fed by the
// numbers taken in the ring around them; fed enough, it is collected. Its count is saved as it grows.
class PlanetBody : public Owner
{
public:
    // `index` is its place among the level's bodies of its kind.
    PlanetBody(int index, const PlanetConfig& config, const HistoryBase& history);

    // Whether it has been fed enough.
    bool CheckIsFind() const { return m_TargetNum > 0 && m_FindNum >= m_TargetNum; }
    // Forgets the last move, and finds the ring.
    void InitAround();
    // Feeds it the cells of a move, before they are taken. Gives how many lay in the ring.
    int FindCellData(const CellList& cells);

    const std::vector<CellPos>& GetChangeList() const { return m_ChangeList; }
    void SetChangeList(std::vector<CellPos> positions) { m_ChangeList = std::move(positions); }

    // Its bottom right cell, which shows it.
    CellPos m_Pos;
    int m_Size;
    PlanetConfig::Planet m_Planet;
    int m_Index;
    // The cells under it.
    CellList m_BodyList;
    // Collected.
    bool m_IsFind = false;
    int m_TargetNum;
    int m_FindNum;
    // The numbers that the last move fed it, and where they lay as seen from m_Pos.
    std::vector<Direction8> m_DirectionList;
    std::vector<int> m_NumList;
    // The cells that it froze or grew grass on when it was collected.
    std::vector<CellPos> m_ChangeList;

private:
    void LocateRing();
    // Notes the cell as fed if it lies in the ring.
    bool FindCrib(const CellData& cell);
    void CheckIsCollected();
    void CoverCells(StoneType cover);

    const HistoryBase* m_History;
    CellPos m_StartPos;
    // The ring's lines and columns.
    int m_UpLineIndex = 0;
    int m_DownLineIndex = 0;
    int m_LeftIndex = 0;
    int m_RightIndex = 0;
};
