/*
 * Takes the board through a level: load, start, revive, win and recycle. LoadLevel must come
 * first, since it sets the rules that the other steps ask. The booster and the closing sweep each
 * work in two steps: the rules give the cells at once, these are kept in a member, and a later
 * call takes them out and shows them.
 */
#include "board/ArcadeCollectBoard.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "puzzle/model/Lists.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

REGISTER_COMPONENT(ArcadeCollectBoard);

namespace
{
// Between the last group of the closing sweep and the flight of its stars.
constexpr float AfterSweepSeconds = 0.3f;
} // namespace

void ArcadeCollectBoard::Bind(Fields& fields)
{
    CheckerBoard::Bind(fields);
    BIND(fields, m_RocketPoints);
}

ArcadeCollectBoard::CellRefs ArcadeCollectBoard::RefsTo(const CellList& cells)
{
    return {cells.begin(), cells.end()};
}

void ArcadeCollectBoard::LoadLevel(HistoryBase& history)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    m_GameScrollRect->SetIsScroll(true);
    m_GameScrollRect->SetScrollPosKey(Format("{0}{1}", player.CurrentGameMode(), player.CurrentProgress()));
    ShowBoard(true);
    CheckerBoard::LoadLevel(history);
    // Any other kind of rules throws std::bad_cast here, when the base has already loaded them.
    m_CollectHistory = dynamic_cast<ArcadeCollectHistory&>(history);
    NoteFireFlies();
}

void ArcadeCollectBoard::Recycle()
{
    CheckerBoard::Recycle();
    m_CollectHistory = nullptr;
    // Emptied so that the next level does not show or sweep cells of this one.
    m_BoostCreateList.clear();
    m_FireFlyShowDic.clear();
    m_GhostWebList.clear();
    m_CompleteAniList.clear();
    ForgetGuide();
}

void ArcadeCollectBoard::GameStart()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const bool isGuideLevel = player.IsGuideLevel(player.CurrentStageIndex(), player.CurrentLevelIndex());
    CreateFireFly(isGuideLevel);
    // A guide left over from an earlier start is dropped before a new one is chosen.
    ForgetGuide();
    if (isGuideLevel)
        TryGuideCollect();
    CheckerBoard::GameStart();
}

void ArcadeCollectBoard::RewardBoostProp()
{
    m_BoostCreateList = RefsTo(Lists::Flatten(m_CollectHistory->RewardBoostProp(GetShowIndex())));
}

void ArcadeCollectBoard::ShowRewardBoostProp()
{
    // The exchange empties the list, so a second call shows nothing.
    for (CellItem* view : ViewsOf(std::exchange(m_BoostCreateList, {})))
    {
        if (m_CollectHistory->m_BoostPropType == BoostPropType::FiveBreak)
            view->ShuffleShow(true);
        else
            view->UpdateFindTypeUI();
    }
}

void ArcadeCollectBoard::GameRevive()
{
    CheckerBoard::GameRevive();
    const std::vector<int> changedLines = m_CollectHistory->GameRevive();
    m_Actions.m_SaveHistoryAction();
    for (const int lineIndex : changedLines)
    {
        LineItem* lineItem = GetLineItem(lineIndex);
        // A changed line may have no row on screen. The rules and the saved history already hold
        // its change.
        if (!lineItem)
            continue;
        // A row item without a line must be given one before it can be shown.
        if (!lineItem->HasLineData())
            lineItem->SetLineData(m_History->GetLineData(lineIndex));
        lineItem->ShuffleShow();
    }
    UpdateShowLastLine();
    CreateFireFly(false);
}

void ArcadeCollectBoard::GameComplete()
{
    if (!MarkDone())
        return;
    m_GameScrollRect->SetIsScroll(false);
    // A row beyond each end of the view, since part of it may show.
    const CompleteSweep sweep =
        m_History->GetCompleteAniList({LinesFrom(m_ShowIndex - 1).first, LinesFrom(m_ShowIndex + 1).last});
    // Groups are appended, so the list must be empty by now; both Recycle and PlayCompleteCellAni
    // leave it so.
    std::ranges::transform(sweep.groups, std::back_inserter(m_CompleteAniList), RefsTo);
    m_CompleteCellInterval = sweep.interval;

    LoseMoon();
    DropRewardMark(std::exchange(m_EggCellData, nullptr), FindType::Egg);
    DropRewardMark(std::exchange(m_CatGiftCellData, nullptr), FindType::CatGift);
    m_Actions.m_CompleteAction(sweep.remainNum, sweep.addScore);
}

void ArcadeCollectBoard::DropRewardMark(const CellData* cell, FindType mark)
{
    // The cell may have lost its mark since it was noted, so its type is compared first. False
    // means that no star flies.
    if (CellItem* view = GetCellItem(cell); view && cell->m_FindType == mark)
        view->CompleteFind(false);
}

void ArcadeCollectBoard::PlayCompleteCellAni()
{
    StartRoutine(PlayCompleteAni(std::exchange(m_CompleteAniList, {})));
}

Routine ArcadeCollectBoard::PlayCompleteAni(std::vector<CellRefs> groups)
{
    // The groups are held by value because the routine outlives the call, and Recycle may clear
    // the member while it waits.
    for (const CellRefs& group : groups)
    {
        bool hasStar = false;
        for (CellData* cell : group)
        {
            CellItem* view = GetCellItem(cell);
            if (!view)
                continue;
            cell->SetFlipType(FlipType::None, 0);
            // One star for each group: the exchange gives false for the first cell with a view,
            // which gets the star, and true for those after it. Cells without a view do not use it
            // up.
            view->CompleteFind(!std::exchange(hasStar, true));
        }
        PlayMatchSound();
        co_await Wait(m_CompleteCellInterval);
    }
    // Six groups at 0.1 seconds raise the event after 0.6 + 0.3 = 0.9 seconds. With no groups it
    // still comes, after 0.3.
    co_await Wait(AfterSweepSeconds);
    EventManager::Instance().TriggerEvent(EventName::PlayStarCollectAni);
}
