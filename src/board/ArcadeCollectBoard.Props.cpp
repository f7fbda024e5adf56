/*
 * Carries out the hammer, the rocket and the props that lie on cells, and scrolls the board so
 * that their targets can be seen. A prop on a cell starts with BeginProp, has its own cell taken
 * by the rules, and then strikes its targets in a second take that ShowStrike plays. The rules
 * change at once; the delays hold back views, sounds and the return of control. m_IsInProp stays
 * set until the last of these delays has run out.
 */
#include "board/ArcadeCollectBoard.h"

#include "app/core/EventManager.h"
#include "app/core/VibrateUtil.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "puzzle/model/Lists.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

namespace
{
// A target is well in view with so many rows between it and either end.
constexpr int TargetMargin = 2;
constexpr float ScrollSeconds = 0.3f;
constexpr float FollowAimSeconds = 0.12f;

// From an aircraft's arrival until its take counts.
constexpr float HitSeconds = 0.2f;
constexpr int RocketIndex = -1;
constexpr float RocketFlySeconds = 0.7f;
constexpr float RocketRestSeconds = 1.3f;
constexpr float AirplaneFlySeconds = 0.6f;
constexpr float RocketBombFlySeconds = 0.8f;
// When the board scrolls along with the flight.
constexpr float FarFlySeconds = 1;
constexpr float FlyAwaySeconds = 0.1f;

// An obstacle break sends its sparks one after another.
constexpr float FirstSparkDelay = 0.1f;
constexpr float SparkSpreadSeconds = 0.5f;
constexpr float SparkFlySeconds = 0.6f;
constexpr float BreakSeconds = 0.8f;
constexpr float CrossSeconds = 0.3f;
} // namespace

bool ArcadeCollectBoard::CheckCanUseHammer() const
{
    // The hammer needs a cell to aim at first, so it is refused when the rules find none for the
    // lines in view.
    return CheckerBoard::CheckCanUseHammer() && DefaultHammerCell();
}

bool ArcadeCollectBoard::CheckCanUseRocket() const
{
    return CheckerBoard::CheckCanUseRocket() && DefaultHammerCell();
}

CellData* ArcadeCollectBoard::DefaultHammerCell() const
{
    return m_CollectHistory->GetHammerDefaultCell(GetShowIndex());
}

void ArcadeCollectBoard::EnterProp(PropType prop)
{
    CheckerBoard::EnterProp(prop);
    // An aim still waiting for its scroll belongs to the prop entered before. Left running, it
    // could aim the new prop a second time.
    m_FirstAim.Stop();
    if (IsAiming())
        AimAtDefaultCell();
    else if (prop == PropType::Rocket)
        UseRocket();
}

// ---- Bringing targets into view

std::optional<int> ArcadeCollectBoard::TopRowToSee(const CellData& cell) const
{
    const int row = RowOf(cell);
    if (row >= m_ShowIndex + TargetMargin && row < m_ShowIndex + m_DefaultShowRowNum - TargetMargin)
        return std::nullopt;
    // Two top rows would do: one leaves the margin above the cell, the other below it, and the
    // shorter scroll wins. With 9 rows shown from row 10, rows 12 to 16 need no scroll. Row 20
    // gives 18 or 14, and 14 is nearer; row 5 gives 3 or -1, and 3 is nearer.
    const int nearTop = std::max(row - TargetMargin, 0);
    const int nearBottom = std::min(row + TargetMargin + 1 - m_DefaultShowRowNum, LastTopRow());
    return std::abs(m_ShowIndex - nearBottom) < std::abs(m_ShowIndex - nearTop) ? nearBottom : nearTop;
}

std::optional<int> ArcadeCollectBoard::TopRowToSeeAny(const CellList& cells) const
{
    std::vector<int> tops;
    for (const CellData* cell : cells)
    {
        const std::optional<int> top = TopRowToSee(*cell);
        if (!top)
            return std::nullopt;
        tops.push_back(*top);
    }
    std::ranges::sort(tops);
    // One target in view is enough to stay put. Otherwise the middle top row wins, so a lone far
    // target cannot drag the board away from the others: 4, 9 and 30 give 9. Of an even number,
    // the upper middle one is taken.
    return tops.empty() ? std::nullopt : std::optional(tops[tops.size() / 2]);
}

float ArcadeCollectBoard::ScrollTo(std::optional<int> topRow, float seconds)
{
    if (!topRow)
        return 0;
    m_GameScrollRect->SetScrollPos(*topRow, seconds);
    return seconds;
}

// ---- The hammer and the bomb

void ArcadeCollectBoard::AimAtDefaultCell()
{
    const Ref<CellData> cell = DefaultHammerCell();
    if (!cell)
        return;
    // The scroll takes time, so the cell and the state are checked again when it ends: the player
    // may have left the prop or used it by then.
    m_FirstAim = After(ScrollTo(TopRowToSee(*cell), ScrollSeconds), [this, cell] {
        if (cell && IsAiming() && !m_IsInProp)
            FirstCheckHammer(*cell);
    });
}

void ArcadeCollectBoard::DOBombMove()
{
    const int row = RowOf(*m_FirstCell);
    int top = m_ShowIndex;
    // The board creeps by two rows while the bomb is held near an end. With 9 rows shown from row
    // 10, a first cell in row 10 or above moves the top to 8, and one in row 17 or below moves it
    // to 12. There must be a first cell.
    if (row <= m_ShowIndex)
        top = std::max(m_ShowIndex - TargetMargin, 0);
    else if (row >= m_ShowIndex + m_DefaultShowRowNum - TargetMargin)
        top = std::min(m_ShowIndex + TargetMargin, LastTopRow());
    if (top != m_ShowIndex)
        m_GameScrollRect->SetScrollPos(top, FollowAimSeconds);
}

void ArcadeCollectBoard::UseHammer()
{
    m_GameScrollRect->StopScrollRectRoll();
    PlayTakes(Lists::Flatten(m_HammerData->m_CheckCellDic), 0);
    const TakeResult take = m_CollectHistory->UseHammer(*m_HammerData, GetShowIndex());
    ElimReward(take, m_HammerData->m_CellData, false, 0);
    FindCell(take, 0);
    CheckerBoard::UseHammer();
}

// ---- The rocket

void ArcadeCollectBoard::UseRocket()
{
    const LineRange inView = BeginProp();
    const CellList targets = m_CollectHistory->GetRocketCell(inView);
    const float wait = ScrollTo(TopRowToSeeAny(targets), ScrollSeconds);
    DORocketAni(targets, wait);

    // The scroll comes before the flight: 0.3 + 0.7 + 0.2 gives 1.2 seconds, or 0.9 without a
    // scroll. The rules are applied now, with the lines that were in view before the scroll.
    const float delay = wait + RocketFlySeconds + HitSeconds;
    ShowStrike(m_CollectHistory->UsePropTargetList(targets, false, inView), nullptr, true, delay);
    After(delay, [this] {
        PlayMatchSound();
        VibrateUtil::VibratePop();
        ExitPressMode();
        m_GameScrollRect->SetIsScroll(true);
    });
    // The prop type goes back to Coin only after the rest. Until then ClearPressData does not
    // leave press mode, which is why the strike above does so itself.
    After(delay + RocketRestSeconds, [this] {
        m_IsInProp = false;
        m_UsePropType = PropType::Coin;
    });
}

void ArcadeCollectBoard::DORocketAni(const CellList& targets, float wait)
{
    // The start is drawn anew for each view, so the rockets do not all come from one point.
    for (CellItem* view : ViewsOf(targets))
        view->PlayAirplaneAni(RocketIndex, DrawRocketStart(), wait, RocketFlySeconds, 0);
}

Vec2 ArcadeCollectBoard::DrawRocketStart() const
{
    // The index is 0 or 2 with even odds, so four points must be bound.
    const int from = Random::Value() < 0.5f ? 0 : 2;
    return Lerp(m_RocketPoints[from]->WorldPosition(), m_RocketPoints[from + 1]->WorldPosition(), Random::Value());
}

// ---- Prop cells

LineRange ArcadeCollectBoard::BeginProp()
{
    m_IsInProp = true;
    // The roll must stop before the lines are read, or the range would be that of a board still
    // moving.
    m_GameScrollRect->StopScrollRectRoll();
    return GetShowIndex();
}

// The level cannot be lost before the prop has struck.
void ArcadeCollectBoard::ConsumePropCell(CellData& cell, LineRange inView)
{
    FindCell(m_CollectHistory->UsePropCell(cell, inView), 0, false);
}

void ArcadeCollectBoard::ShowStrike(const TakeResult& take, CellData* cell, bool isAirplane, float delay)
{
    // The reward goes first, while the game state is still that from before the take; FindCell
    // then updates it. This call does check for failure, so a loss held back by ConsumePropCell
    // can come out here.
    ElimReward(take, cell, isAirplane, delay);
    FindCell(take, delay);
    m_Actions.m_SaveHistoryAction();
}

void ArcadeCollectBoard::EndPropCell(float delay)
{
    After(delay, [this] {
        // Cleared before the event, so that its listeners find the prop finished.
        m_IsInProp = false;
        EventManager::Instance().TriggerEvent(EventName::UpdateUndoState);
    });
}

void ArcadeCollectBoard::UseAirplane(CellData& cell)
{
    LineRange inView = BeginProp();
    // Kind, index and start are read before the rules get the cell, which they are free to change.
    // The targets are chosen afterwards, from a board where the prop is already used. The cell
    // must have a view.
    const FindType kind = cell.m_FindType;
    const int index = cell.GetAirplaneIndex();
    CellItem& view = *GetCellItem(&cell);
    const Vec2 start = view.UseAirplaneProp();
    ConsumePropCell(cell, inView);

    const auto [centre, targets] = m_CollectHistory->GetAirplaneCell(kind, inView);
    float flySeconds = kind == FindType::Airplane ? AirplaneFlySeconds : RocketBombFlySeconds;
    if (const std::optional<int> top = centre ? TopRowToSee(*centre) : std::nullopt)
    {
        // The scroll lasts as long as the flight, and the take then counts with the lines at its
        // end. The top row can be negative when there are fewer rows than the view holds, hence
        // the lower bound.
        flySeconds = ScrollTo(top, FarFlySeconds);
        inView = LinesFrom(std::max(*top, 0));
    }

    if (CellItem* centreView = GetCellItem(centre))
        centreView->PlayAirplaneAni(index, start, 0, flySeconds, HitSeconds);
    else
    {
        // With no centre in view there is nowhere to land, so the flight is cut to 0.1 seconds and
        // the strike comes at 0.3.
        flySeconds = FlyAwaySeconds;
        view.PlayAirplaneAni(index, flySeconds, HitSeconds);
    }
    // The centre is left out because the aircraft's arrival already plays on it.
    PlayTakes(Lists::Without(targets, CellList{centre}), flySeconds);

    const float delay = flySeconds + HitSeconds;
    ShowStrike(m_CollectHistory->UsePropTargetList(targets, false, inView), centre, true, delay);
    VibrateUtil::VibrateSeries(TakeVibration);
    After(delay, PlayMatchSound);
    EndPropCell(delay);
}

void ArcadeCollectBoard::UseObstacleBreak(CellData& cell)
{
    const LineRange inView = BeginProp();
    const Vec2 start = GetCellItem(&cell)->UseObstacleBreakProp();
    ConsumePropCell(cell, inView);

    const CellList targets = m_CollectHistory->GetObstacleBreakCell(inView);
    OrderedMap<const CellData*, float> sparkDelays;
    for (const CellData* target : targets)
    {
        // The map's size is the number of sparks sent so far. Five targets wait 0.1, 0.2, 0.3, 0.4
        // and 0.5 seconds. The product is a float before the division, so nothing is cut to a
        // whole number. The delay is kept even for a target without a view.
        const float wait = FirstSparkDelay + SparkSpreadSeconds * sparkDelays.size() / targets.size();
        sparkDelays[target] = wait;
        if (CellItem* view = GetCellItem(target))
            view->PlayOBParticleAni(start, wait, SparkFlySeconds);
    }

    // Each piece of ice breaks when its own spark arrives, ahead of the rest of the take.
    TakeResult take = m_CollectHistory->UsePropTargetList(targets, true, inView);
    // The exchange empties the ice out of the take, or ShowStrike would break the same ice again
    // through UpdateObstacles.
    for (const CellData* iced : Lists::Flatten(std::exchange(take.iceCellDic, {})))
    {
        if (CellItem* view = GetCellItem(iced))
            view->UpdateIceCell(true, Lists::Lookup(sparkDelays, iced) + SparkFlySeconds);
    }
    ShowStrike(take, nullptr, false, BreakSeconds);
    VibrateUtil::VibrateSeries(TakeVibration);
    EndPropCell(BreakSeconds);
}

void ArcadeCollectBoard::UseElimCross(CellData& cell)
{
    const LineRange inView = BeginProp();
    // The cross is worked out from the prop's own cell, so it is read before that cell is
    // consumed.
    const ElimCrossData cross = m_CollectHistory->GetElimCrossCell(cell);
    GetCellItem(&cell)->UseElimCrossProp(cross);
    ConsumePropCell(cell, inView);

    PlayTakes(cross.m_List, CrossSeconds);
    // The prop's cell is passed on, so the score pops up there and a reward mark may be put there.
    ShowStrike(m_CollectHistory->UsePropTargetList(cross.m_List, false, inView), &cell, false, CrossSeconds);
    VibrateUtil::VibratePop();
    After(CrossSeconds, PlayMatchSound);
    EndPropCell(CrossSeconds);
}
