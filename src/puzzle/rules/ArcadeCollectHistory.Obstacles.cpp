// Where direction ice points, and what blue and green slimes leave behind.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "puzzle/model/Lists.h"

namespace
{
// How far a blue slime's frost spreads.
constexpr int FrostReach = 2;
constexpr int DirectionAttempts = 50;

// A cell that a pair can take some day.
bool IsNumberCell(const CellData* cell)
{
    return cell && cell->HasValue() && !cell->IsStone();
}

bool HasDirection(const CellData& cell)
{
    return cell.m_IceType == IceType::DirectionIce && cell.IceDirection() != Direction8::None;
}
} // namespace

bool ArcadeCollectHistory::CheckCanUnlockDirectionIce(CellPos pos, const CellData& cellData)
{
    return cellData.m_IceType == IceType::DirectionIce &&
           Direction::IntPosToDirection8(pos - cellData.m_Pos) == cellData.IceDirection();
}

void ArcadeCollectHistory::TryInitIceDirection()
{
    if (m_DirectionIceList.empty())
        return;

    std::ranges::sort(m_DirectionIceList, DirectionIceComparer);
    // Inside a patch of it, a cell can find that all its neighbours already wait for it. Then all are drawn again.
    for (int attempt = 0; attempt < DirectionAttempts; ++attempt)
    {
        if (DrawIceDirections())
            break;
    }
    SaveIceDic();
}

// Whether every cell got a direction that can be unlocked.
bool ArcadeCollectHistory::DrawIceDirections()
{
    for (CellData* cell : m_DirectionIceList)
        cell->SetIceDirection(Direction8::None);
    for (CellData* cell : m_DirectionIceList)
        cell->SetIceDirection(GetDirectionIce(cell->m_Pos));

    return std::ranges::none_of(m_DirectionIceList, [this](const CellData* cell) {
        return IsClosedLoop(cell->m_Pos, Direction::Direction8ToIntPos(cell->IceDirection()));
    });
}

Direction8 ArcadeCollectHistory::GetDirectionIce(CellPos pos) const
{
    const std::vector<CellPos> open =
        Lists::Where(Direction::m_Direction8IntArray, [&](CellPos vector) { return !IsClosedLoop(pos, vector); });
    return open.empty() ? Direction8::Right : Direction::IntPosToDirection8(Random::Pick(open));
}

// Whether ice at `start` that pointed along `vector` would wait for ever: the arrows from there on run in a ring, or
// end where there is no number to take.
bool ArcadeCollectHistory::IsClosedLoop(CellPos start, CellPos vector) const
{
    std::vector<CellPos> passed = {start};
    for (CellPos pos = start + vector; !Lists::Contains(passed, pos);)
    {
        const CellData* cell = GetCellData(pos);
        if (!IsNumberCell(cell))
            return true;
        if (!HasDirection(*cell))
            return false;

        passed.push_back(pos);
        pos = pos + Direction::Direction8ToIntPos(cell->IceDirection());
    }
    return true;
}

void ArcadeCollectHistory::CreateIce(PlanetBody& planetBody, const CellList& exceptList)
{
    planetBody.SetChangeList(Freeze(Lists::Without(FindAroundCellList(planetBody.m_Pos, FrostReach), exceptList)));
}

std::vector<CellPos> ArcadeCollectHistory::Freeze(const CellList& cells)
{
    CellList& ice = m_IceDic[IceType::Ice];

    std::vector<CellPos> frozen;
    for (CellData* cell : Lists::Where(cells, &CellData::IsCreateIceTarget))
    {
        cell->SetIceType(IceType::Ice, 1);
        ice.push_back(cell);
        frozen.push_back(cell->m_Pos);
    }
    if (!frozen.empty())
        SaveIceDic();
    return frozen;
}

void ArcadeCollectHistory::CreateGrass(PlanetBody& planetBody, const CellList& exceptList, LineRange inView)
{
    // The best ground first: open cells in view and out of it, then taken ones in view and out of it.
    std::array<CellList, 4> grounds;
    for (CellData* cell : Lists::Without(CellsOfLines(m_ShowIndexList), exceptList))
    {
        if (cell->HasValue() && cell->m_GrassType == GrassType::None)
            grounds[2 * cell->m_IsFind + !inView.Contains(cell->m_Pos.line)].push_back(cell);
    }

    CellList sown;
    for (CellList& ground : grounds)
        Lists::DrawUpTo(GrassPerPlanet, ground, sown);

    std::vector<CellPos> grown;
    for (CellData* cell : sown)
    {
        cell->CreateGrass(GrassType::Grass);
        InsertCellData(*cell);
        grown.push_back(cell->m_Pos);
    }
    Lists::Append(m_GrassDic[GrassType::Grass], sown);
    m_RemainUnshowGrassNum -= std::ssize(sown);
    planetBody.SetChangeList(std::move(grown));
    SaveGrassDic();
}
