// Taking cells, by a pair or by a prop, with all that follows from it; and taking a step back.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "app/storage/PlayerDataModule.h"
#include "puzzle/model/Lists.h"

// One take under way.
struct ArcadeCollectHistory::Take
{
    const CellList& cells;
    LineRange inView;
    TakeResult result;

    // The lists that will need saving.
    bool changedStones = false;
    bool changedFlips = false;
    bool changedIce = false;
    bool changedGrass = false;
    bool changedTargetNumbers = false;
};

namespace
{
// The live events set their tasks by these totals.
template <class Kind>
void ReportCollected(Kind kind, int count = 1)
{
    PlayerDataModule::Instance().AddCollectionNum(kind, count);
}
} // namespace

TakeResult ArcadeCollectHistory::FindCellPair(CellData& cellData1, CellData& cellData2, LineRange inView)
{
    const CellList pair = {&cellData1, &cellData2};
    Step step(StepType::FindPair, pair);

    CellsByLine iceCellDic;
    for (const CellData* cell : pair)
        CheckUnlockIce(cell->m_Pos, iceCellDic);

    TakeResult result = DoSelectCell(pair, std::move(iceCellDic), inView, IsStep::Yes);
    RecordStep(std::move(step), pair, result);
    return result;
}

// The order is part of the rules: a body is fed, and a target counted, by a number as it was before it flips or goes.
TakeResult ArcadeCollectHistory::DoSelectCell(const CellList& pairList, CellsByLine iceCellDic, LineRange inView,
                                              IsStep isStep)
{
    m_IsFirstEnter = false;
    Take take{pairList, inView, {.findCellDic = GroupByLine(pairList), .iceCellDic = std::move(iceCellDic)}};

    for (const CellData* cell : Lists::Where(pairList, &CellData::IsNotFind))
        CheckUnlockDirectionIce(cell->m_Pos, take.result.iceCellDic);
    FeedBodies(take);
    BreakIce(take);
    CollectFromCells(take);
    CollectBodies(take);
    FlipOrClearCells(take);
    if (isStep == IsStep::Yes)
        CountDownFrogs(take);
    const bool caughtFireFly = CheckFindFireFly(pairList, inView, isStep);
    SaveChanges(take);

    take.result.hasCollect =
        take.changedGrass || take.changedTargetNumbers || caughtFireFly || !take.result.planetList.empty();
    return std::move(take.result);
}

// A move that took no number leaves nothing to undo.
void ArcadeCollectHistory::RecordStep(Step step, const CellList& scoredCells, TakeResult& result)
{
    result.addScore = step.m_AddScore = GetPairScore(scoredCells, std::ssize(result.findLineList));
    m_Score += result.addScore;
    if (!step.m_DataList.empty())
        m_StepList.push_back(std::move(step));
}

// Ice beside both cells of a pair loses two plies, except in Hero mode.
void ArcadeCollectHistory::CheckUnlockIce(CellPos pos, CellsByLine& iceCellDic) const
{
    for (CellData* cell : FindAroundCellList(pos))
    {
        if (!cell->IsIce() || cell->m_IceType == IceType::DirectionIce)
            continue;
        if (!IsListed(iceCellDic, *cell) || PlayerDataModule::Instance().CurrentGameMode() != GameMode::Hero)
            AddByLine(iceCellDic, *cell);
    }
}

void ArcadeCollectHistory::CheckUnlockDirectionIce(CellPos pos, CellsByLine& iceCellDic) const
{
    for (CellData* cell : FindAroundCellList(pos))
    {
        if (CheckCanUnlockDirectionIce(pos, *cell))
            AddByLine(iceCellDic, *cell);
    }
}

void ArcadeCollectHistory::FeedBodies(Take& take)
{
    for (PlanetBody* body : RemainingBodies())
    {
        const int fed = body->FindCellData(take.cells);
        if (fed == 0)
            continue;

        take.result.planetList.push_back(body);
        if (body->m_Planet == PlanetKind::LetterBox)
            FreeButterflies(fed);
    }
}

void ArcadeCollectHistory::FreeButterflies(int count)
{
    int& remaining = m_ButterflyRemainDic[ButterflyType::Butterfly];
    remaining = std::max(remaining - count, 0);
    ReportCollected(ButterflyType::Butterfly, count);
    SaveButterflyDic();
}

void ArcadeCollectHistory::BreakIce(Take& take)
{
    for (CellData* cell : Lists::Flatten(take.result.iceCellDic))
    {
        if (!cell->IsIce())
            continue;

        const IceType kind = cell->m_IceType;
        cell->RemoveIcePly(1);
        take.changedIce = true;
        if (cell->m_IceType == IceType::None)
        {
            std::erase(m_IceDic[kind], cell);
            ReportCollected(kind);
        }
    }
}

void ArcadeCollectHistory::CollectFromCells(Take& take)
{
    for (CellData* cell : take.cells)
    {
        if (cell->m_StoneType == StoneType::Stone)
        {
            CollectStone(take, *cell);
            continue;
        }
        if (cell->m_GrassType != GrassType::None)
            CollectGrass(take, *cell);
        if (cell->m_FindType == FindType::None && GetRemainTargetNum(cell->m_Value) > 0)
            CollectTargetNumber(take, *cell);
    }
}

void ArcadeCollectHistory::CollectStone(Take& take, const CellData& cell)
{
    std::erase(m_StonePosList, cell.m_Pos);
    ReportCollected(StoneType::Stone);
    take.changedStones = true;
}

void ArcadeCollectHistory::CollectGrass(Take& take, CellData& cell)
{
    std::erase(m_GrassDic[cell.m_GrassType], &cell);
    ReportCollected(cell.m_GrassType);
    cell.SetGrassType(GrassType::None);
    take.changedGrass = true;
}

void ArcadeCollectHistory::CollectTargetNumber(Take& take, const CellData& cell)
{
    --m_TargetNumRemainDic[cell.m_Value];
    ReportCollected(GoalType::Number);
    take.changedTargetNumbers = true;
}

void ArcadeCollectHistory::CollectBodies(Take& take)
{
    // What a body leaves behind must not land on a cell that is about to go.
    const CellList leaving = Lists::Where(take.cells, std::not_fn(&CellData::CanFlip));

    for (PlanetBody* body : Lists::Where(take.result.planetList, &PlanetBody::m_IsFind))
    {
        if (body->m_Planet == PlanetKind::planet3)
            CreateGrass(*body, leaving, take.inView);
        else if (body->m_Planet == PlanetKind::planet2)
            CreateIce(*body, leaving);

        std::erase(m_RemainPlanetDic[body->m_Planet], body->m_Index);
        ReportCollected(body->m_Planet);
        for (const CellData* cell : body->m_BodyList)
            DropIfOutOfPlay(*cell);
        for (int linesUp = 0; linesUp < body->m_Size; ++linesUp)
            CheckFindLine(body->m_Pos.line - linesUp, take.result.findLineList);
    }
}

void ArcadeCollectHistory::FlipOrClearCells(Take& take)
{
    // A flip never makes more of a target digit, nor brings back the fives that the booster took away.
    std::vector<int> forbidden = Lists::Keys(m_TargetNumRemainDic);
    if (m_BoostPropType == BoostPropType::FiveBreak)
        forbidden.push_back(Digits::Five);

    for (const auto& [lineIndex, cells] : take.result.findCellDic)
    {
        for (CellData* cell : cells)
        {
            if (cell->DoFlip(forbidden))
                take.changedFlips = true;
            else
                ClearCell(take, *cell);
        }
        CheckFindLine(lineIndex, take.result.findLineList);
    }
}

// A floor without flips and an open frog are collected with their cell.
void ArcadeCollectHistory::ClearCell(Take& take, CellData& cell)
{
    if (cell.m_FlipType == FlipType::Floor)
    {
        cell.SetFlipType(FlipType::None, 0);
        std::erase(m_FlipCellDic[FlipType::Floor], &cell);
        ReportCollected(FlipType::Floor);
        take.changedFlips = true;
    }
    if (cell.IsDoorIce())
    {
        cell.SetIceType(IceType::None, 0);
        std::erase(m_IceDic[IceType::Frog], &cell);
        ReportCollected(IceType::Frog);
        take.changedIce = true;
    }
    TakeCell(cell);
}

// A frog that this very take opened is already listed, and so keeps all its steps.
void ArcadeCollectHistory::CountDownFrogs(Take& take)
{
    for (CellData* frog : Lists::Lookup(m_IceDic, IceType::Frog))
    {
        if (frog->IsIce() || IsListed(take.result.iceCellDic, *frog))
            continue;

        frog->SetIceExtra(frog->m_IceExtra - 1);
        AddByLine(take.result.iceCellDic, *frog);
        take.changedIce = true;
    }
}

void ArcadeCollectHistory::SaveChanges(const Take& take) const
{
    if (take.changedStones)
        SaveStoneData();
    if (take.changedFlips)
        SaveFlipData();
    if (take.changedIce)
        SaveIceDic();
    if (take.changedGrass)
        SaveGrassDic();
    if (take.changedTargetNumbers)
        SaveTargetNumDic();
}

// A line takes its webs with it.
void ArcadeCollectHistory::FindLine(LineData& lineData)
{
    History::FindLine(lineData);

    const CellList webs = lineData.GetWebList();
    if (!webs.empty() && GetRemainFireFlyCount(FireFlyType::SuperIce) > 0)
    {
        RemoveWebs(webs);
        SaveFireFlyDic();
    }
}

// Only the numbers come back: what the step collected stays collected, and the ice that it broke stays broken.
void ArcadeCollectHistory::UndoFindPair(const Step& step)
{
    bool changedFlips = false;
    for (const CellData& before : step.m_DataList)
    {
        CellData& cell = *GetCellData(before.m_Pos);
        if (cell.m_FlipType != FlipType::None)
        {
            cell.UndoFlip(before.m_Value);
            changedFlips = true;
            continue;
        }
        ReopenCell(cell);
        cell.SetValue(before.m_Value);
    }
    if (changedFlips)
        SaveFlipData();
}
