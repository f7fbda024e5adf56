// Where direction ice points, and what blue and green slimes leave behind.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "puzzle/model/Lists.h"
#include "puzzle/saving/SavedLevel.h"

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
    bool isOpen = false;
    for (int attempt = 0; attempt < DirectionAttempts && !isOpen; ++attempt)
        isOpen = DrawIceDirections();
    if (!isOpen)
        MendIceDirections();
    SaveIceDic();
}

// Whether every cell got a direction that can be unlocked.
bool ArcadeCollectHistory::DrawIceDirections()
{
    for (CellData* cell : m_DirectionIceList)
        cell->SetIceDirection(Direction8::None);
    for (CellData* cell : m_DirectionIceList)
        cell->SetIceDirection(GetDirectionIce(cell->m_Pos));

    return std::ranges::none_of(m_DirectionIceList, [this](const CellData* cell) { return IsClosedIce(*cell); });
}

// What the draws left waiting for ever, mended cell by cell. A cell that is pointed a way that is open opens every
// chain through it as well. A cell that has no such way lies in a patch that no number touches: it becomes ice that
// the pairs around it break, the end that the rest of its patch can point at. Where it can, that is a cell that pairs
// can come beside.
void ArcadeCollectHistory::MendIceDirections()
{
    const auto isClosed = [this](const CellData* cell) { return IsClosedIce(*cell); };
    CellList standIns;
    for (;;)
    {
        OpenClosedIce();
        auto closed = std::ranges::find_if(
            m_DirectionIceList, [&](const CellData* cell) { return isClosed(cell) && CanBreakIceAt(cell->m_Pos); });
        if (closed == m_DirectionIceList.end())
            closed = std::ranges::find_if(m_DirectionIceList, isClosed);
        if (closed == m_DirectionIceList.end())
            break;

        CellData* cell = *closed;
        m_DirectionIceList.erase(closed);
        cell->SetIceType(IceType::Ice, 1);
        cell->SetIceDirection(Direction8::None);
        standIns.push_back(cell);
    }
    if (!standIns.empty())
        StandInForDirectionIce(standIns);
}

// Whether a pair can some day be taken beside the position, and so break ice there: a number beside it in its line, or
// in its column or one beside it in the nearest shown line above or below, or in one beyond lines that can clear.
bool ArcadeCollectHistory::CanBreakIceAt(CellPos pos) const
{
    const auto isTakeable = [this](CellPos at) {
        const CellData* cell = GetCellData(at);
        return IsNumberCell(cell) && !(cell->m_IceType == IceType::DirectionIce && IsClosedIce(*cell));
    };
    const auto canClear = [this](int line) {
        return std::ranges::none_of(CellsOfLines({line}), [this](const CellData* cell) {
            return cell->IsStone() || (cell->m_IceType == IceType::DirectionIce && IsClosedIce(*cell));
        });
    };
    if (isTakeable({pos.line, pos.column - 1}) || isTakeable({pos.line, pos.column + 1}))
        return true;

    const auto shown = std::ranges::find(m_ShowIndexList, pos.line);
    if (shown == m_ShowIndexList.end())
        return false;
    const auto here = shown - m_ShowIndexList.begin();
    for (const int step : {-1, 1})
    {
        for (auto index = here + step; index >= 0 && index < std::ssize(m_ShowIndexList); index += step)
        {
            const int line = m_ShowIndexList[index];
            for (int column = pos.column - 1; column <= pos.column + 1; ++column)
                if (isTakeable({line, column}))
                    return true;
            if (!canClear(line))
                break;
        }
    }
    return false;
}

// Until none is left that could, points the cells that wait for ever a way that is open.
void ArcadeCollectHistory::OpenClosedIce()
{
    for (bool opened = true; opened;)
    {
        opened = false;
        for (CellData* cell : m_DirectionIceList)
        {
            if (!IsClosedIce(*cell))
                continue;
            if (const std::vector<CellPos> open = OpenDirections(cell->m_Pos); !open.empty())
            {
                cell->SetIceDirection(Direction::IntPosToDirection8(Random::Pick(open)));
                opened = true;
            }
        }
    }
}

// The goal counts only the direction ice that is left. Where none would be left, the goal would be met before the
// level is played, so there the cells become leaves, a goal of as many.
void ArcadeCollectHistory::StandInForDirectionIce(const CellList& cells)
{
    const IceType kind = m_DirectionIceList.empty() ? IceType::LeafY : IceType::Ice;
    const ArcadeLevel::IceMap recorded = m_ArcadeLevel.icePosDic;
    std::vector<std::string> places;
    for (CellData* cell : cells)
    {
        cell->SetIceType(kind, 1);
        std::erase(m_IceDic[IceType::DirectionIce], cell);
        m_IceDic[kind].push_back(cell);
        m_ArcadeLevel.RemoveCommonIceItem(cell->m_Pos);
        m_ArcadeLevel.AddIceItem(kind, cell->m_Pos, 1);
        places.push_back(Format("{0}-{1}", cell->m_Pos.line, cell->m_Pos.column));
    }
    if (kind == IceType::LeafY)
    {
        m_IceDic.erase(IceType::DirectionIce);
        m_ArcadeLevel.icePosDic.erase(IceType::DirectionIce);
    }
    SavedLevel::ReplaceRecordIce(recorded, m_ArcadeLevel.icePosDic);
    Log::Warning(
        Format("Direction ice at {0} can point at no number, so it is {1} instead", Strings::Join(places, ", "), kind));
}

Direction8 ArcadeCollectHistory::GetDirectionIce(CellPos pos) const
{
    const std::vector<CellPos> open = OpenDirections(pos);
    return open.empty() ? Direction8::Right : Direction::IntPosToDirection8(Random::Pick(open));
}

std::vector<CellPos> ArcadeCollectHistory::OpenDirections(CellPos pos) const
{
    return Lists::Where(Direction::m_Direction8IntArray, [&](CellPos vector) { return !IsClosedLoop(pos, vector); });
}

bool ArcadeCollectHistory::IsClosedIce(const CellData& cell) const
{
    return IsClosedLoop(cell.m_Pos, Direction::Direction8ToIntPos(cell.IceDirection()));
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
