/*
 * Chooses, shows and ends the guides that light up cells for the player. TryGuideCollect has
 * ChooseGuide pick a lesson and shows it as words, as a collect guide or as a play method guide.
 * Those that light cells pass through BeginGuide, which records type and cells and stops the
 * scrolling. A fitting pair then puts the lights out in CheckGuidePair, and FinishPlayMethodGuide
 * moves on to the next lesson or ends the teaching.
 */
#include "board/ArcadeCollectBoard.h"

#include "app/core/EventManager.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "engine/core/Format.h"
#include "puzzle/model/Lists.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

namespace
{
// Where each collect guide is taught.
constexpr struct
{
    GuideType type;
    // Compared with the player's current indexes: {Planet, 1, 0} fits stage index 1 and level
    // index 0.
    int stage;
    int level;
} Lessons[] = {{GuideType::Grass, 0, 0}, {GuideType::FireFly, 0, 5}, {GuideType::Planet, 1, 0}};

constexpr int NoMark = 0;

bool IsPlayMethodGuide(GuideType type)
{
    // Relies on the order of the enum: whatever stands between these two counts as a play method.
    return type >= GuideType::SameNear && type <= GuideType::CollectAll;
}

std::string DoneKey(GuideType type)
{
    // Each type has its own key. With another format, finished guides would be taught again.
    return Format(GameDefine::FirstCollectGuide, type);
}
} // namespace

std::optional<CellDataPair> ArcadeCollectBoard::FindCellDataPair() const
{
    return m_CollectHistory->TryFindCellPair(GetShowIndex());
}

// True means there is nothing to teach: the guide does not belong to this level, or it is done.
bool ArcadeCollectBoard::CheckIsGuide(GuideType type)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const bool isTaughtHere = std::ranges::any_of(Lessons, [&](const auto& lesson) {
        return lesson.type == type && lesson.stage == player.CurrentStageIndex() &&
               lesson.level == player.CurrentLevelIndex();
    });
    return !isTaughtHere || PlayerPrefsUtil::GetBool(DoneKey(type));
}

// The first match wins: grass, then fire fly, then planet. A grass level whose play method lesson
// is None still goes on to the other two.
GuideType ArcadeCollectBoard::ChooseGuide()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const ArcadeCollectHistory& rules = *m_CollectHistory;
    if (rules.m_IsGrass && player.IsUseOldGuide() && !CheckIsGuide(GuideType::Grass))
        return GuideType::Grass;
    if (rules.m_IsGrass && !player.IsUseOldGuide())
    {
        const GuideType type = player.GetPlayMethodGuideType(m_PlayMethodLinkType, m_PlayMethodMergeType);
        if (type != GuideType::None)
            return type;
    }
    if (Lists::Lookup(rules.m_FireFlyDic, FireFlyType::Common) && !CheckIsGuide(GuideType::FireFly))
        return GuideType::FireFly;
    return rules.m_IsPlanet && !CheckIsGuide(GuideType::Planet) ? GuideType::Planet : GuideType::None;
}

bool ArcadeCollectBoard::TryGuideCollect()
{
    const GuideType type = ChooseGuide();
    if (type == GuideType::CollectAll)
    {
        // Only words: it marks no cell and waits for no pair.
        m_GameScrollRect->SetIsScroll(true);
        PlayerDataModule::Instance().SetGuideLevelPairNum(false);
        EventManager::Instance().TriggerEvent(EventName::ShowPlayMethodGuide, {type, Vec2(), Vec2()});
        return true;
    }
    if (IsPlayMethodGuide(type))
        ShowPlayMethodGuide(type);
    else if (type != GuideType::None)
        ShowCollectGuide(type);
    // The Show methods may give up when a cell has no view, so the recorded type tells whether
    // something is shown, not the chosen one.
    return m_GuideType != GuideType::None;
}

void ArcadeCollectBoard::ShowCollectGuide(GuideType type)
{
    const GuideCells guide = m_CollectHistory->GetGuideCellList(type, GetShowIndex());
    CellItem* pointedAt = GetCellItem(guide.guideCell);
    CellList litCells = guide.cells;
    // The pointed cell goes last, where CanFollowGuide looks for it.
    litCells.push_back(guide.guideCell);
    if (!pointedAt || guide.cells.empty() || !CanFollowGuide(type, RefsTo(litCells)))
        return;

    BeginGuide(type, litCells);
    for (CellItem* view : ViewsOf(m_GuideCellList))
        view->SetGuideCell(true, NoMark);
    EventManager::Instance().TriggerEvent(EventName::ShowCollectGuide,
                                          {type, pointedAt->GetCellPosition(), guide.edgeMask});
}

void ArcadeCollectBoard::ShowPlayMethodGuide(GuideType type)
{
    const auto [first, second] =
        m_CollectHistory->GetPlayMethodGuideCells(m_PlayMethodLinkType, m_PlayMethodMergeType, GetShowIndex());
    CellItem* firstView = GetCellItem(first);
    CellItem* secondView = GetCellItem(second);
    if (!firstView || !secondView)
        return;

    BeginGuide(type, {first, second});
    const auto markOf = [type](bool endsLine) {
        const int arrow = endsLine ? CellItem::RightArrowMark : CellItem::LeftArrowMark;
        return CellItem::HintMark | (type == GuideType::LineEndStart ? arrow : NoMark);
    };
    const bool isFirstAbove = first->m_Pos.line < second->m_Pos.line;
    const Vec2 firstPosition = firstView->SetGuideCell(true, markOf(isFirstAbove));
    const Vec2 secondPosition = secondView->SetGuideCell(true, markOf(!isFirstAbove));
    EventManager::Instance().TriggerEvent(EventName::ShowPlayMethodGuide, {type, firstPosition, secondPosition});
}

void ArcadeCollectBoard::BeginGuide(GuideType type, const CellList& cells)
{
    m_GuideType = type;
    m_GuideCellList = RefsTo(cells);
    // The events carry cell positions taken once, which scrolling would make wrong.
    m_GameScrollRect->SetIsScroll(false);
}

bool ArcadeCollectBoard::CheckGuidePair(const CellData& a, const CellData& b)
{
    if (a.m_GrassType == GrassType::None && b.m_GrassType == GrassType::None)
        return false;
    // A grass guide ends with any pair that has grass in it, lit or not.
    if (m_GuideType == GuideType::Grass)
        FindGuideCell();
    if (!IsPlayMethodGuide(m_GuideType))
        return false;
    UnmarkGuideCells();
    return true;
}

void ArcadeCollectBoard::FinishPlayMethodGuide()
{
    // The pair counts towards the level's next lesson, whose card follows at once, if it can be shown.
    PlayerDataModule& player = PlayerDataModule::Instance();
    if (player.IsGuideLessonGoingOn() && !m_History->CheckGameComplete())
    {
        player.SetGuideLevelPairNum(false);
        // Without this, the old m_GuideType would make TryGuideCollect report a guide even if none
        // could be shown.
        ForgetGuide();
        if (TryGuideCollect())
            return;
    }

    if (m_CollectHistory->m_ArcadeLevel.id == 0)
        PlayerPrefsUtil::SetBool(GameDefine::FirstGuideOver, true);
    player.SetGuideLevelPairNum(true);
    EventManager::Instance().TriggerEvent(EventName::HidePlayMethodGuide);
}

bool ArcadeCollectBoard::CanFollowGuide(GuideType type, const CellRefs& litCells) const
{
    if (type != GuideType::Grass && type != GuideType::FireFly)
        return true;
    // The last cell is the pointed one; it needs a partner among the lit cells, or the player
    // could not make the pair being shown.
    return std::ranges::any_of(m_CollectHistory->GetCellDataPairList(*litCells.back()),
                               [&](CellData* partner) { return Lists::Contains(litCells, Ref(*partner)); });
}

void ArcadeCollectBoard::FindGuideCell()
{
    UnmarkGuideCells();
    EventManager::Instance().TriggerEvent(EventName::HideCollectGuide);
    // The key is built from m_GuideType, so ForgetGuide has to come last.
    PlayerPrefsUtil::SetBool(DoneKey(m_GuideType), true);
    m_GameScrollRect->SetIsScroll(true);
    ForgetGuide();
}

void ArcadeCollectBoard::UnmarkGuideCells()
{
    // The list is emptied first, so a second call finds nothing to unmark.
    for (CellItem* view : ViewsOf(std::exchange(m_GuideCellList, {})))
        view->SetGuideCell(false, NoMark);
}

void ArcadeCollectBoard::ForgetGuide()
{
    m_GuideType = GuideType::None;
    m_GuideCellList.clear();
}
