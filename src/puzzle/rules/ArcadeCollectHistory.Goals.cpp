// What is left to collect, which cells bring that nearer, and the end of a level that is won.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "puzzle/model/Lists.h"

namespace
{
constexpr float SweepSeconds = 1.4f;
constexpr int LargestSweepGroup = 6;

// A count below zero is taken as zero, so that a kind collected past its goal cannot hide what
// another still lacks: 3 and -2 give 3, not 1.
template <class Map, class Count>
int SumOverKinds(const Map& map, Count countOf)
{
    int sum = 0;
    for (const auto& entry : map)
        sum += std::max(countOf(entry.first), 0);
    return sum;
}

template <class Map>
int CountListed(const Map& lists, typename Map::key_type kind)
{
    return std::ssize(Lists::Lookup(lists, kind));
}
} // namespace

int ArcadeCollectHistory::GetRemainFireFlyCount(FireFlyType kind) const
{
    return Lists::Lookup(m_RemainFireFlyDic, kind);
}

int ArcadeCollectHistory::GetRemainFireFlyCount() const
{
    return SumOverKinds(m_RemainFireFlyDic, [this](FireFlyType kind) { return GetRemainFireFlyCount(kind); });
}

int ArcadeCollectHistory::GetRemainGrassNum(GrassType kind) const
{
    // Grass that is still to be sown counts as plain grass. CreateGrass moves cells from that
    // number to the list, so sowing three leaves this total as it was.
    return CountListed(m_GrassDic, kind) + (kind == GrassType::Grass ? m_RemainUnshowGrassNum : 0);
}

int ArcadeCollectHistory::GetRemainGrassNum() const
{
    return SumOverKinds(m_GrassDic, [this](GrassType kind) { return GetRemainGrassNum(kind); });
}

int ArcadeCollectHistory::GetRemainPlanetCount(PlanetKind kind) const
{
    return CountListed(m_RemainPlanetDic, kind);
}

int ArcadeCollectHistory::GetRemainPlanetCount() const
{
    return SumOverKinds(m_RemainPlanetDic, [this](PlanetKind kind) {
        // Letter boxes are no goal in themselves. ServesGoalOf values them only while butterflies
        // remain.
        return kind == PlanetKind::LetterBox ? 0 : GetRemainPlanetCount(kind);
    });
}

int ArcadeCollectHistory::GetRemainTargetNum(int digit) const
{
    // Gives zero both for a digit that is no target and for one collected past its goal.
    // IsBoostTarget relies on this when it compares with zero.
    return std::max(Lists::Lookup(m_TargetNumRemainDic, digit), 0);
}

int ArcadeCollectHistory::GetRemainTargetNum() const
{
    return SumOverKinds(m_TargetNumRemainDic, [this](int digit) { return GetRemainTargetNum(digit); });
}

int ArcadeCollectHistory::GetRemainTargetFlipNum(FlipType kind) const
{
    return kind == FlipType::Floor ? CountListed(m_FlipCellDic, kind) : 0;
}

int ArcadeCollectHistory::GetRemainTargetFlipNum() const
{
    return GetRemainTargetFlipNum(FlipType::Floor);
}

int ArcadeCollectHistory::GetRemainTargetIceNum(IceType kind) const
{
    // Other ice is an obstacle and not a goal, so it must not hold up the end of the level.
    // CheckIsPropCollect asks this count as well, and so ignores hits on such ice.
    return kind == IceType::LeafY || kind == IceType::DirectionIce ? CountListed(m_IceDic, kind) : 0;
}

int ArcadeCollectHistory::GetRemainTargetIceNum() const
{
    return SumOverKinds(m_IceDic, [this](IceType kind) { return GetRemainTargetIceNum(kind); });
}

int ArcadeCollectHistory::GetRemainButterflyNum(ButterflyType kind) const
{
    return Lists::Lookup(m_ButterflyRemainDic, kind);
}

int ArcadeCollectHistory::GetRemainButterflyNum() const
{
    return SumOverKinds(m_ButterflyRemainDic, [this](ButterflyType kind) { return GetRemainButterflyNum(kind); });
}

// A goal that the level does not have counts zero.
bool ArcadeCollectHistory::CheckGameComplete() const
{
    return GetRemainFireFlyCount() == 0 && GetRemainGrassNum() == 0 && GetRemainPlanetCount() == 0 &&
           GetRemainTargetNum() == 0 && GetRemainTargetFlipNum() == 0 && GetRemainTargetIceNum() == 0 &&
           GetRemainButterflyNum() == 0;
}

bool ArcadeCollectHistory::IsNumCollect(const CellData& cell) const
{
    // Covers what lies on the cell itself. Planets and ice are served from the cells beside them,
    // which the callers look at separately.
    return GetRemainTargetNum(cell.m_Value) > 0 || (m_IsGrass && cell.m_GrassType != GrassType::None) ||
           (m_IsFireFly && cell.m_FireFlyType != FireFlyType::None) || (m_IsFlip && cell.m_FlipType == FlipType::Floor);
}

bool ArcadeCollectHistory::ServesGoalOf(const CellData& neighbour, const CellData& cell) const
{
    if (CheckCanUnlockDirectionIce(cell.m_Pos, neighbour))
        return true;

    // A big slime is fed around all of it, not only beside the cell that shows it.
    const PlanetBody* body = neighbour.CheckIsPlanet() ? BodyCovering(neighbour) : nullptr;
    return body && (body->m_Planet != PlanetKind::LetterBox || GetRemainButterflyNum() > 0);
}

bool ArcadeCollectHistory::IsPairCollect(const CellData* cell) const
{
    if (!cell || !cell->CanPairNotFindNum())
        return false;
    if (IsNumCollect(*cell))
        return true;

    // Leaves count whichever side the pair is on, while direction ice must point at this cell.
    // Levels without planets and ice skip the search around it.
    return (m_IsPlanet || m_IsIce) && std::ranges::any_of(FindAroundCellList(cell->m_Pos), [&](const CellData* near) {
               return near->m_IceType == IceType::LeafY || ServesGoalOf(*near, *cell);
           });
}

// Unlike a pair, a prop breaks the ice that it hits, but not the leaves beside that.
bool ArcadeCollectHistory::CheckIsPropCollect(const CellData& cell) const
{
    // Asked before the tests for stone and number, because breaking goal ice counts whatever the
    // cell beneath would give.
    if (cell.IsIce() && GetRemainTargetIceNum(cell.m_IceType) > 0)
        return true;
    if (cell.IsStone() || !cell.IsNotFindNum())
        return false;
    if (IsNumCollect(cell))
        return true;

    return (m_IsPlanet || m_IsIce) && std::ranges::any_of(FindAroundCellList(cell.m_Pos), [&](const CellData* near) {
               return ServesGoalOf(*near, cell);
           });
}

CompleteSweep ArcadeCollectHistory::GetCompleteAniList(LineRange inView)
{
    for (CellData* cell : m_UseCellDataList)
        cell->SetIsFind(true);

    CompleteSweep sweep;
    sweep.remainNum = std::ssize(m_UseCellDataList);
    // Each cell still in play scores, in view or not. The animation below gets just those in view.
    sweep.addScore = sweep.remainNum * CompleteCellScore;
    m_Score += sweep.addScore;

    UseRandomScheme(SweepSeconds, CellsWithin(inView, m_UseCellDataList), sweep);
    return sweep;
}

// Groups the cells at random, so that few or many take about the same time to go.
void ArcadeCollectHistory::UseRandomScheme(float time, CellList cellAniList, CompleteSweep& sweep)
{
    const int count = std::ssize(cellAniList);
    if (count == 0)
        return;

    // The first quotient is how many groups fit in the time. With an interval of 0.1 and 1.4
    // seconds that is 14, so 50 cells give groups of 3, since the division rounds down.
    int groupSize = count / static_cast<int>(std::nearbyint(time / sweep.interval));
    if (groupSize < 1 || groupSize > LargestSweepGroup)
    {
        groupSize = std::clamp(groupSize, 1, LargestSweepGroup);
        // Rounded up to count a last group that is not full. With 200 cells the size is held at 6,
        // which makes 34 groups and an interval of about 0.04 seconds; with 10 cells it is raised
        // to 1 and the interval becomes 0.14. The caller gets the new interval through `sweep`.
        sweep.interval = time / std::ceil(static_cast<float>(count) / groupSize);
    }

    // DrawUpTo takes the cells out of the list, which ends the loop as long as the group size is
    // at least 1. The last group may be smaller.
    while (!cellAniList.empty())
        Lists::DrawUpTo(groupSize, cellAniList, sweep.groups.emplace_back());
}
