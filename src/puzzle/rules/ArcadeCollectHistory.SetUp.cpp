// Making a level's board from its record, or from what was saved of it; and saving its obstacles.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "engine/core/Log.h"
#include "puzzle/model/Lists.h"
#include "puzzle/saving/SavedLevel.h"
#include "puzzle/saving/SavedObstacles.h"

namespace
{
// These counts are for flips taken from the level's record. Saved flips bring their own, so a
// change here does not reach a board whose flips are already saved.
constexpr int FloorFlips = 2;
constexpr int InfiniteFlips = 100;

// This touches only what is stored. A caller that has already loaded lines must clear them itself,
// as the loading constructor does with StartOver.
void DropDamagedSave()
{
    Log::Warning("The saved level is damaged, so it starts anew");
    SavedLevel::DropProgress();
}

// A kind that the record names is a goal even when none of its cells is left.
template <class Kind, class Item>
void ListKinds(const OrderedMap<Kind, Item>& recorded, OrderedMap<Kind, CellList>& cellsByKind)
{
    // An existing list is left as it is, so this can run for the level's record and then for the
    // saved one on the same dictionary.
    for (const auto& [kind, items] : recorded)
    {
        if (kind != Kind::None)
            cellsByKind.try_emplace(kind);
    }
}
} // namespace

ArcadeCollectHistory::ArcadeCollectHistory(ArcadeLevel arcadeLevel) : m_ArcadeLevel(std::move(arcadeLevel))
{
    CreateNewLevel();
}

// The base class restores the lines first, and the board is used only if there is at least one
// line and the obstacles can be read. Otherwise the save is dropped before CreateNewLevel, because
// that reads the obstacles again.
ArcadeCollectHistory::ArcadeCollectHistory(ArcadeLevel arcadeLevel, std::string_view selfString)
    : History(selfString), m_ArcadeLevel(std::move(arcadeLevel))
{
    const std::optional<SavedObstacles> saved = SavedObstacles::Read();
    if (saved && LineCount() > 0)
    {
        UseOldLevel(*saved, false);
        return;
    }

    DropDamagedSave();
    StartOver();
    CreateNewLevel();
}

void ArcadeCollectHistory::CreateNewLevel()
{
    DealLines();

    // Lists are there already if the game was left before the new board was first saved.
    const std::optional<SavedObstacles> saved = SavedObstacles::Read();
    if (!saved)
        DropDamagedSave();
    // An empty record makes each of the Init methods fall back on the level's own lists.
    UseOldLevel(saved.value_or(SavedObstacles()), true);
}

// The numbers are written into the level's own layout, so the marks for dealt cells are gone
// afterwards and a second call would repeat the same board. Only marked cells use up a number: in
// a line of 5, mark, 7, mark, the marks get the first and second numbers and the 5 and 7 stay.
void ArcadeCollectHistory::DealLines()
{
    ArcadeLevel& level = m_ArcadeLevel;
    const std::vector<int> numbers = RandomNewList(level.line, level.useNum, Lists::Keys(level.targetNumDic));

    size_t dealt = 0;
    for (int lineIndex = 0; lineIndex < level.line; ++lineIndex)
    {
        for (int& value : level.preLayout[lineIndex])
        {
            if (value == ArcadeLevel::DealtCell)
                value = numbers[dealt++];
        }
        AppendLine(LineData(lineIndex, level.preLayout[lineIndex]));
    }
}

void ArcadeCollectHistory::UseOldLevel(const SavedObstacles& saved, bool init)
{
    // Stones and bodies come first: they hold their lines, and have their place in the reading order.
    InitStoneCell(saved);
    ListCellsInPlay();
    InitFlipData(saved);
    // A resumed board has the directions of its ice from the saved extras, so TryInitIceDirection
    // runs only after a deal.
    InitCollectData(saved);
    if (init)
        TryInitIceDirection();
}

void ArcadeCollectHistory::InitStoneCell(const SavedObstacles& saved)
{
    InitStoneData(saved);
    InitIceCell(saved);
    CreatePlanetData();
}

// A saved list that is empty means that no stone is left, while a missing one means that none was
// saved yet, and only then does the level's list count. Positions without a cell are passed over
// and do not get into m_StonePosList.
void ArcadeCollectHistory::InitStoneData(const SavedObstacles& saved)
{
    for (const CellPos pos : saved.stones.value_or(m_ArcadeLevel.stoneList))
    {
        if (CellData* cell = GetCellData(pos))
        {
            cell->SetStoneType(StoneType::Stone);
            m_StonePosList.push_back(pos);
        }
    }
    // Written at once, so that the next load finds a list and does not go back to the level's.
    if (!saved.stones)
        SaveStoneData();
}

void ArcadeCollectHistory::InitIceCell(const SavedObstacles& saved)
{
    ListKinds(m_ArcadeLevel.icePosDic, m_IceDic);
    if (saved.ice)
    {
        ListKinds(*saved.ice, m_IceDic);
        for (const auto& [kind, cells] : *saved.ice)
        {
            for (const auto& [pos, plies, extra] : cells)
                AddIceCell(kind, pos, plies, extra);
        }
    }
    else
    {
        for (const auto& [kind, cells] : m_ArcadeLevel.icePosDic)
        {
            for (const auto& [pos, plies] : cells)
                AddIceCell(kind, pos, plies, 0);
        }
        SaveIceDic();
    }
    // The keys decide, not the cells, so the flag is still set on a board where the last of this
    // ice is broken.
    m_IsIce = m_IceDic.contains(IceType::LeafY) || m_IceDic.contains(IceType::DirectionIce);
}

// The meaning of extra depends on the kind: the steps left for an open frog, the direction for
// direction ice. Other kinds ignore it. A position that cannot take ice is skipped without notice.
void ArcadeCollectHistory::AddIceCell(IceType kind, CellPos pos, int plies, int extra)
{
    CellData* cell = GetCellData(pos);
    if (kind == IceType::None || !cell || !cell->IsCreateIceTarget())
        return;

    cell->SetIceType(kind, plies);
    // A frog that still has plies does not count down yet, so its extra is not taken over.
    if (kind == IceType::Frog && plies == 0)
        cell->SetIceExtra(extra);
    if (kind == IceType::DirectionIce)
    {
        cell->SetIceDirection(static_cast<Direction8>(extra));
        m_DirectionIceList.push_back(cell);
    }
    m_IceDic[kind].push_back(cell);
}

void ArcadeCollectHistory::CreatePlanetData()
{
    for (const auto& [kind, configs] : m_ArcadeLevel.planetDic)
    {
        for (int index = 0; index < std::ssize(configs); ++index)
        {
            // The index is the body's place within its kind, and CollectBodies later erases the
            // body from m_RemainPlanetDic by it. Bodies that are found already on creation are
            // kept, but not listed as remaining.
            const PlanetBody& body = m_PlanetBodyDic[kind].emplace_back(index, configs[index], *this);
            if (!body.m_IsFind)
                m_RemainPlanetDic[kind].push_back(index);
        }
    }
    m_IsPlanet = !m_PlanetBodyDic.empty();
}

void ArcadeCollectHistory::InitFlipData(const SavedObstacles& saved)
{
    ListKinds(m_ArcadeLevel.m_FlipDic, m_FlipCellDic);
    // Nothing is saved here when the level's list is used: until FlipOrClearCells changes a flip,
    // the level's counts still hold.
    if (saved.flips)
    {
        for (const auto& [pos, kind, flips] : *saved.flips)
            AddFlipCell(kind, pos, flips);
    }
    else
    {
        for (const auto& [kind, places] : m_ArcadeLevel.m_FlipDic)
        {
            for (const auto& [line, column] : places)
                AddFlipCell(kind, {line, column}, kind == FlipType::Infinite ? InfiniteFlips : FloorFlips);
        }
    }
    // Infinite cells alone do not set the flag, as only floors are collected by ClearCell.
    m_IsFlip = m_FlipCellDic.contains(FlipType::Floor);
}

void ArcadeCollectHistory::AddFlipCell(FlipType kind, CellPos pos, int flips)
{
    if (CellData* cell = GetCellData(pos))
    {
        cell->SetFlipType(kind, flips);
        m_FlipCellDic[kind].push_back(cell);
    }
}

void ArcadeCollectHistory::InitCollectData(const SavedObstacles& saved)
{
    InitGrassCell(saved);
    InitFireFly(saved);
    InitPlanet();
    InitButterfly(saved);
    InitTargetNum(saved);
}

void ArcadeCollectHistory::InitGrassCell(const SavedObstacles& saved)
{
    const auto& grass = saved.grass ? *saved.grass : m_ArcadeLevel.cellPosDic;
    ListKinds(m_ArcadeLevel.cellPosDic, m_GrassDic);
    ListKinds(grass, m_GrassDic);
    // Going by the keys of m_GrassDic leaves out the None kind, which ListKinds has dropped.
    for (const GrassType kind : Lists::Keys(m_GrassDic))
    {
        for (const CellPos pos : Lists::Lookup(grass, kind))
        {
            if (CellData* cell = GetCellData(pos))
            {
                cell->SetGrassType(kind);
                m_GrassDic[kind].push_back(cell);
            }
        }
    }
    if (!saved.grass)
        SaveGrassDic();
    m_IsGrass = !m_GrassDic.empty();
}

void ArcadeCollectHistory::InitFireFly(const SavedObstacles& saved)
{
    m_RemainFireFlyDic = saved.fireFlyCounts.value_or(m_ArcadeLevel.fireFlyDic);
    // Each kind starts with a null cell, which stands for no firefly on the board, and with zero
    // steps. The saved ones are then filled in over this.
    for (const auto& [kind, count] : m_RemainFireFlyDic)
    {
        m_FireFlyDic[kind] = nullptr;
        m_FireFlyPairDic[kind] = 0;
    }
    m_IsFireFly = !m_RemainFireFlyDic.empty();

    for (const auto& [kind, pos, steps] : saved.fireFlies)
    {
        if (!m_FireFlyDic.contains(kind))
            continue;
        // The steps are restored even when the cell is gone or taken. The kind then keeps its null
        // cell, as a firefly sits only on an open number.
        m_FireFlyPairDic[kind] = steps;
        if (CellData* cell = GetCellData(pos); cell && cell->IsNotFind())
        {
            cell->SetFireFlyType(kind);
            m_FireFlyDic[kind] = cell;
        }
    }

    // Unlike fireflies, webs also go back on taken cells.
    for (const CellPos pos : saved.webs)
    {
        if (CellData* cell = GetCellData(pos))
        {
            cell->SetIsGhostWeb(true);
            m_GhostWebList.push_back(cell);
        }
    }
}

void ArcadeCollectHistory::InitPlanet()
{
    // Each remaining planet3 body will leave grass when it is collected, so that grass is owed
    // from the start: two bodies owe twice GrassPerPlanet. The kind is listed even if no grass is
    // on the board yet. The sum follows from the remaining bodies and needs no save of its own.
    if (const int greenSlimes = GetRemainPlanetCount(PlanetKind::planet3); greenSlimes > 0)
    {
        m_IsGrass = true;
        m_GrassDic.try_emplace(GrassType::Grass);
        m_RemainUnshowGrassNum = greenSlimes * GrassPerPlanet;
    }
    for (PlanetBody* body : RemainingBodies())
        body->InitAround();
}

void ArcadeCollectHistory::InitButterfly(const SavedObstacles& saved)
{
    m_ButterflyRemainDic = saved.butterflies.value_or(m_ArcadeLevel.butterflyDic);
    if (!saved.butterflies)
        SaveButterflyDic();
    // FreeButterflies stops at zero but keeps the entry, so the flag holds after the last one is
    // free.
    m_IsButterfly = !m_ButterflyRemainDic.empty();
}

// The record says which digits are targets; the saved list only how many of them are left.
void ArcadeCollectHistory::InitTargetNum(const SavedObstacles& saved)
{
    for (const auto& [digit, count] : m_ArcadeLevel.targetNumDic)
    {
        // If the level asks for ten of a digit and the save says four, four are left; if the save
        // does not name the digit, it is ten. A saved digit that the level does not name is
        // ignored.
        if (Digits::IsDigit(digit))
            m_TargetNumRemainDic[digit] = saved.targetNumbers.contains(digit) ? saved.targetNumbers.at(digit) : count;
    }
    m_IsTargetNum = !m_TargetNumRemainDic.empty();
}

void ArcadeCollectHistory::SaveStoneData() const
{
    SavedObstacles::WriteStones(m_StonePosList);
}

void ArcadeCollectHistory::SaveFlipData() const
{
    SavedObstacles::WriteFlips(m_FlipCellDic);
}

// The dictionary holds only the cells, so plies and extras are those of the moment of the call. It
// must come after the changes, which is why DoSelectCell saves last.
void ArcadeCollectHistory::SaveIceDic() const
{
    SavedObstacles::WriteIce(m_IceDic);
}

void ArcadeCollectHistory::SaveGrassDic() const
{
    SavedObstacles::WriteGrass(m_GrassDic);
}

void ArcadeCollectHistory::SaveTargetNumDic() const
{
    SavedObstacles::WriteTargetNumbers(m_TargetNumRemainDic);
}

void ArcadeCollectHistory::SaveButterflyDic() const
{
    SavedObstacles::WriteButterflies(m_ButterflyRemainDic);
}

// A kind that is not on the board is missing from the list of fireflies, but its count is still
// written. The lookup of the steps relies on both dictionaries having the same kinds, as
// InitFireFly sets them up.
void ArcadeCollectHistory::SaveFireFlyDic() const
{
    std::vector<SavedObstacles::FireFly> onBoard;
    for (const auto& [kind, cell] : m_FireFlyDic)
    {
        if (cell)
            onBoard.push_back({kind, cell->m_Pos, m_FireFlyPairDic.at(kind)});
    }
    SavedObstacles::WriteFireFlyCounts(m_RemainFireFlyDic);
    SavedObstacles::WriteFireFlies(onBoard);
    SavedObstacles::WriteWebs(m_GhostWebList);
}
