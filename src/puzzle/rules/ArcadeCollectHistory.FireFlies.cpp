// Fire flies: one of each kind sits on the board until it is caught or grows restless, and then the next one lands.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "app/storage/PlayerDataModule.h"
#include "puzzle/model/Lists.h"

namespace
{
// From this level of a stage on, some fire flies look for a cell that cannot be taken yet.
constexpr int FirstShyLevel = 3;
constexpr float ShyChance = 0.3f;

// Offsets in shown lines and columns.
using WebShape = std::array<CellPos, 4>;
constexpr WebShape PlusWeb = {{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};
constexpr WebShape CrossWeb = {{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
} // namespace

bool ArcadeCollectHistory::CheckFindFireFly(const CellList& cellList, LineRange inView, IsStep isStep)
{
    if (GetRemainFireFlyCount() == 0)
        return false;

    // Listed before any of them moves: a flip cell of this take stays open, and the next fire fly may land on it.
    std::vector<FireFlyType> caught;
    for (const CellData* cell : cellList)
    {
        if (cell->m_FireFlyType != FireFlyType::None)
            caught.push_back(cell->m_FireFlyType);
    }

    for (const FireFlyType kind : caught)
    {
        --m_RemainFireFlyDic[kind];
        PlayerDataModule::Instance().AddCollectionNum(kind, 1);
        GetNextFireFlyCell(kind, inView);
    }

    for (const FireFlyType kind : Lists::Without(Lists::Keys(m_RemainFireFlyDic), caught))
    {
        if (isStep == IsStep::Yes && m_FireFlyDic[kind] && ++m_FireFlyPairDic[kind] >= FireFlyMovePairNum)
            GetNextFireFlyCell(kind, inView);
    }

    SaveFireFlyDic();
    return !caught.empty();
}

void ArcadeCollectHistory::GetNextFireFlyCell(FireFlyType kind, LineRange inView, bool isFirst, bool isGuide)
{
    // Listed while the fire fly still sits, so that it cannot land where it was.
    const CellList perches = Lists::Where(m_UseCellDataList, [](const CellData* cell) {
        return cell->IsNotFind() && cell->m_FireFlyType == FireFlyType::None;
    });
    LiftFireFly(kind);

    if (isGuide && kind == FireFlyType::Common)
    {
        // Not saved, so that a guide that is left unfinished chooses its cell again.
        if (CellData* perch = ChooseGuidePerch(perches, inView))
            return LandFireFly(kind, *perch);
    }
    if (GetRemainFireFlyCount(kind) > 0 && !perches.empty())
        LandFireFly(kind, ChoosePerch(perches, inView));
    if (isFirst)
        SaveFireFlyDic();
}

void ArcadeCollectHistory::LiftFireFly(FireFlyType kind)
{
    CellData* perch = Lists::Lookup(m_FireFlyDic, kind);
    if (!perch)
        return;

    if (kind == FireFlyType::SuperIce)
        RemoveGhostWeb();
    perch->SetFireFlyType(FireFlyType::None);
    m_FireFlyDic[kind] = nullptr;
}

CellData* ArcadeCollectHistory::ChooseGuidePerch(const CellList& perches, LineRange inView) const
{
    return Lists::FirstWhere(CellsFromCentre({inView.Middle()}), [&](const CellData* cell) {
        return Lists::Contains(perches, cell) && CheckCellDataPair(*cell);
    });
}

CellData& ArcadeCollectHistory::ChoosePerch(const CellList& perches, LineRange inView) const
{
    CellList pool = Lists::Preferring(perches, [&](const CellData* cell) { return inView.Contains(cell->m_Pos.line); });
    if (m_ArcadeLevel.id >= FirstShyLevel && Random::Chance(ShyChance))
        pool = Lists::Preferring(pool, [this](const CellData* cell) { return !CheckCellDataPair(*cell); });
    return *Random::Pick(pool);
}

void ArcadeCollectHistory::LandFireFly(FireFlyType kind, CellData& perch)
{
    perch.SetFireFlyType(kind);
    m_FireFlyDic[kind] = &perch;
    m_FireFlyPairDic[kind] = 0;

    if (kind == FireFlyType::SuperIce)
        GhostAroundCell(perch);
    else if (kind == FireFlyType::Ice)
        IceAroundCell(perch);
}

void ArcadeCollectHistory::IceAroundCell(const CellData& cellData)
{
    Freeze(FindAroundCellList(cellData.m_Pos));
}

void ArcadeCollectHistory::GhostAroundCell(const CellData& cellData)
{
    const int showIndex = GetLineShowIndex(cellData.m_Pos.line);
    for (const CellPos offset : Random::Chance(0.5f) ? PlusWeb : CrossWeb)
    {
        CellData* cell = GetShownCell(showIndex + offset.line, cellData.m_Pos.column + offset.column);
        if (!cell || cell->m_IsGhostWeb)
            continue;

        // A web blocks even on a cell that was taken.
        cell->SetIsGhostWeb(true);
        m_GhostWebList.push_back(cell);
        InsertCellData(*cell);
    }
}

void ArcadeCollectHistory::RemoveGhostWeb()
{
    RemoveWebs(std::exchange(m_GhostWebList, {}));
}

void ArcadeCollectHistory::RemoveWebs(const CellList& cells)
{
    for (CellData* cell : cells)
    {
        cell->SetIsGhostWeb(false);
        std::erase(m_GhostWebList, cell);
        DropIfOutOfPlay(*cell);
    }
}
