/*
 * Carries a take from the views through the rules to the score, the rewards and the collapse of
 * cleared lines. The views play first, the rules then decide which lines are gone, and
 * SettleTake() hands the rest to the task controller. That controller locks scrolling when work
 * starts; once all work has ended it unlocks scrolling and the board checks whether the game is
 * complete.
 */
#include "board/CheckerBoard.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "board/GameTaskController.h"
#include "home/rules/RewardPropController.h"
#include "puzzle/rules/HistoryBase.h"

namespace
{
// How long the board stays busy after a take that moves no row.
constexpr float TakeSeconds = 0.4f;
constexpr int CellsInPair = 2;
} // namespace

void CheckerBoard::Init(GameScrollRect& scrollRect, BoardActions actions)
{
    BoardBase::Init(scrollRect, std::move(actions));
    RefreshDefaultShowRowNum();
    m_GameTaskController = GetOrAddComponent<GameTaskController>();
    m_GameTaskController->Init({this, [this] { StartElimAniEvent(); }}, {this, [this] { EndElimAniEvent(); }});
}

void CheckerBoard::LoadLevel(HistoryBase& history)
{
    BoardBase::LoadLevel(history);
    // Has to come before BuildRows(), which sizes the content and the window by this number.
    RefreshDefaultShowRowNum();
    BuildRows();

    CellItem* moonView = nullptr;
    for (int lineIndex = 0; lineIndex < history.LineCount() && !moonView; ++lineIndex)
    {
        const LineItem* lineItem = GetLineItem(lineIndex);
        moonView = lineItem ? lineItem->GetMoonCellItem() : nullptr;
        if (moonView)
            m_MoonCellData = history.GetLineData(lineIndex)->GetMoonCellData();
    }
    EventManager::Instance().TriggerEvent(EventName::TENPASS_INIT_PURCHASE_ENTRANCE, {moonView});
    m_EggCellData = history.GetEggCellData();
    m_CatGiftCellData = history.GetCatGiftCellData();
}

void CheckerBoard::Recycle()
{
    // Cancelling does not call the end action, so the scroll lock is released by hand. The
    // vanishing views are no longer in m_AllLineList and have to be given back separately.
    m_GameTaskController->Cancel();
    m_GameScrollRect->SetIsInAdapter(false);
    for (LineItem* lineItem : std::exchange(m_VanishingLines, {}))
        m_GameScrollRect->RecycleObject(*lineItem);
    m_MoonCellData = m_EggCellData = m_CatGiftCellData = nullptr;
    BoardBase::Recycle();
}

bool CheckerBoard::IsSettled() const
{
    return m_GameTaskController->IsIdle();
}

void CheckerBoard::StartElimAniEvent()
{
    m_GameScrollRect->SetIsInAdapter(true);
}

void CheckerBoard::EndElimAniEvent()
{
    m_GameScrollRect->SetIsInAdapter(false);
    CheckGameComplete();
}

void CheckerBoard::CellPair(CellData& cell)
{
    CellData& first = *m_FirstCell;
    PlayTakes({&first, &cell}, 0);
    const int score = m_History->FindCellPair(first, cell);
    BoardBase::CellPair(cell);
    UpdateGameState(true);
    m_Actions.m_AddScoreAction(score, GetCellItem(&cell)->GetCellPosition(), 0);
    // The mark goes on the second cell of the pair, and only if its line is still there to carry
    // it.
    if (GetGameState() != GameState::Complete)
        RewardItem(false, !m_History->CheckIsFindLine(cell.m_Pos.line), cell, CellsInPair);

    std::vector<int> clearedLines;
    for (const auto& [lineIndex, cells] : GroupByLine({&first, &cell}))
    {
        if (m_History->CheckIsFindLine(lineIndex))
            clearedLines.push_back(lineIndex);
    }
    SettleTake(clearedLines, 0, 0);
}

void CheckerBoard::PlayTakes(const CellList& cells, float delay)
{
    for (CellItem* view : ViewsOf(cells))
        view->FindPair(delay);
}

// Cleared lines queue a collapse that starts once both times have passed. A plain take only waits,
// 0.4 seconds with no delay, and that wait runs beside the queue without holding back its
// animations.
void CheckerBoard::SettleTake(const std::vector<int>& clearedLines, float delay, float extra)
{
    if (!clearedLines.empty())
        DOElimLineAni(clearedLines, delay + extra);
    else if (extra > 0)
        m_GameTaskController->EnqueueTask({std::nullopt, extra});
    else
        m_GameTaskController->WaitTime(delay + TakeSeconds);
}

void CheckerBoard::RewardItem(bool isAirplane, bool isCanPut, CellData& cell, int findNum)
{
    RewardPropController& rewards = RewardPropController::Instance();
    // Counted before the early return, so a take whose cell cannot carry a mark still brings the
    // next reward closer.
    rewards.FindPair(findNum);
    CellItem* view = GetCellItem(&cell);
    if (!isCanPut || !view)
        return;

    // The moon goes first: while it is due, the controller is not asked for a pair reward.
    if (!isAirplane && PlayerDataModule::Instance().ShowCurrentLevelMoon())
    {
        m_MoonCellData = cell;
        return view->RewardTenPass();
    }

    const FindType reward = rewards.TryShowPairReward();
    if (reward == FindType::CatGift)
    {
        m_CatGiftCellData = cell;
        view->RewardCatGift();
    }
    else if (reward == FindType::Egg)
    {
        m_EggCellData = cell;
        view->RewardProp();
    }
}

void CheckerBoard::LoseMoon()
{
    // The reference is cleared as it is read, so further scrolling does not give up the same moon
    // twice.
    if (CellItem* view = GetCellItem(std::exchange(m_MoonCellData, nullptr)))
        view->TryLostMoon(true);
}
