/*
 * Plays what a take has done once the rules have applied it. ElimReward shows the score and offers
 * a reward, then FindCell updates the game state and the obstacles and lets the rows settle. The
 * obstacle methods each hand back how long the rows must wait, and that time travels up to
 * SettleTake. ElimReward has to run before FindCell, because it works from the state before the
 * update.
 */
#include "board/ArcadeCollectBoard.h"

#include "app/core/EventManager.h"
#include "app/core/VibrateUtil.h"
#include "board/CellItem.h"
#include "puzzle/model/Lists.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

namespace
{
// Where a score that belongs to no one cell pops up, in world units.
constexpr Vec2 ScoreStart{0, 1};
// How long the rows wait for a slime that is collected: one that just leaves, and one that first spreads ice or grass.
constexpr float PlanetLeaveSeconds = 1.4f;
constexpr float PlanetSpreadSeconds = 3.4f;
constexpr float PlanetIceDelay = 1.7f;
} // namespace

void ArcadeCollectBoard::CellPair(CellData& cell)
{
    CellData& first = *m_FirstCell;
    PlayTakes({&first, &cell}, 0);
    // Asked before the rules take the pair, while both cells still hold what the guide compares.
    const bool endsPlayMethodGuide = CheckGuidePair(first, cell);

    const TakeResult take = m_CollectHistory->FindCellPair(first, cell, GetShowIndex());
    ElimReward(take, &cell, false, 0);
    FindCell(take, 0);

    VibrateUtil::VibrateSeries(TakeVibration);
    // Past the checker board on purpose: this board pairs through its own history.
    BoardBase::CellPair(cell); // NOLINT(bugprone-parent-virtual-call)
    if (endsPlayMethodGuide)
        FinishPlayMethodGuide();
    else if (!CanFollowGuide(m_GuideType, m_GuideCellList))
        FindGuideCell();
}

void ArcadeCollectBoard::ElimReward(const TakeResult& take, CellData* cell, bool isAirplane, float delay)
{
    const CellItem* view = GetCellItem(cell);
    if (take.addScore > 0)
        m_Actions.m_AddScoreAction(take.addScore, view ? view->GetCellPosition() : ScoreStart, delay);
    // The state has yet to follow the take, so the rules are asked.
    if (!cell || m_History->CheckGameComplete())
        return;

    // A mark can lie only on a cell that was taken, still has its value, is not flipped and whose
    // line is not finished. RewardItem is called in either case and is told which it is.
    const bool isCanPut = !m_History->CheckIsFindLine(cell->m_Pos.line) && cell->m_FlipType == FlipType::None &&
                          cell->HasValue() && cell->m_IsFind;
    RewardItem(isAirplane, isCanPut, *cell, std::ssize(Lists::Flatten(take.findCellDic)));
}

void ArcadeCollectBoard::FindCell(const TakeResult& take, float delay, bool checkFailure)
{
    // This must come first: ShowPlanet reads the game state to tell whether the level is won.
    UpdateGameState(checkFailure);
    BoardBase::FindCell();
    EventManager::Instance().TriggerEvent(EventName::FindPairCollectEvent, {m_GuideHintList.empty(), take.hasCollect});
    // UpdateObstacles runs before SettleTake, as its result is the time that the rows wait.
    SettleTake(take.findLineList, delay, UpdateObstacles(take, delay));
}

float ArcadeCollectBoard::UpdateObstacles(const TakeResult& take, float delay)
{
    for (CellItem* view : ViewsOf(Lists::Flatten(take.iceCellDic)))
        view->UpdateIceCell(true, delay);

    const CellList takenCells = Lists::Flatten(take.findCellDic);
    for (CellItem* view : ViewsOf(takenCells))
        view->UpdateFindCellState(delay);
    UpdateFireFly(takenCells, delay);
    return UpdatePlanet(take.planetList, delay);
}

float ArcadeCollectBoard::UpdatePlanet(const std::vector<PlanetBody*>& planetList, float delay)
{
    if (!planetList.empty() && m_GuideType == GuideType::Planet)
        FindGuideCell();

    // Slimes play side by side, so the longest wait counts and not the sum: 1.4 and 3.4 seconds
    // give 3.4. Weak slimes, letter boxes and bodies without a view add nothing.
    float seconds = 0;
    for (const PlanetBody* body : planetList)
    {
        CellItem* view = GetCellItem(body->m_Pos);
        if (!view)
            continue;
        if (body->m_Planet == PlanetKind::SlimeWeak)
            view->UpdateSlimeWeakState(delay);
        else if (body->m_Planet == PlanetKind::LetterBox)
            view->UpdateLetterBoxState(delay);
        else
            seconds = std::max(seconds, ShowPlanet(*body, *view, delay));
    }
    return seconds;
}

float ArcadeCollectBoard::ShowPlanet(const PlanetBody& body, CellItem& view, float delay)
{
    const bool isComplete = GetGameState() == GameState::Complete;
    view.UpdatePlanetState(isComplete, delay);
    // A slime that was hit but not yet collected stays where it is, so the rows need not wait.
    if (!body.m_IsFind)
        return 0;

    switch (body.m_Planet)
    {
    case PlanetKind::planet2:
        ShowIcePlanetFind(body, delay);
        // On a won level the rows do not wait for the ice to spread.
        return isComplete ? PlanetLeaveSeconds : PlanetSpreadSeconds;
    case PlanetKind::planet3: ShowGrassPlanetFind(body, view, delay); return PlanetSpreadSeconds;
    default: return PlanetLeaveSeconds;
    }
}

void ArcadeCollectBoard::ShowIcePlanetFind(const PlanetBody& body, float delay)
{
    // False here means new ice, where a break passes true. It appears 1.7 seconds into the slime's
    // own animation.
    for (CellItem* view : ViewsOf(body.m_ChangeList))
        view->UpdateIceCell(false, delay + PlanetIceDelay);
}

void ArcadeCollectBoard::ShowGrassPlanetFind(const PlanetBody& body, const CellItem& start, float delay)
{
    int order = 0;
    // The views are numbered 0, 1, 2 and so on in list order, and all get the place of the slime
    // that the grass comes from.
    for (CellItem* view : ViewsOf(body.m_ChangeList))
        view->UpdateGrassCell(order++, &start.GetCellRect(), start.GetCellPosition(), delay);
}
