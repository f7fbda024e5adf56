#include "board/ArcadeCollectBoard.h"

#include "app/core/EventManager.h"
#include "board/CellItem.h"
#include "engine/core/Format.h"
#include "puzzle/model/Lists.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

namespace
{
// Off the right edge of the screen, in world units.
constexpr Vec2 NewcomerStart{3, 1};
// From a catch until the next fire fly sets out.
constexpr float NewcomerDelay = 1.3f;
// From its setting out until an icy one freezes the cells around it.
constexpr float FreezeDelay = 1;
} // namespace

// The cells show a restored level's fire flies where they were.
void ArcadeCollectBoard::NoteFireFlies()
{
    for (const auto& [type, perch] : m_CollectHistory->m_FireFlyDic)
        m_FireFlyShowDic[type] = perch;
    NoteGhostWebs();
}

void ArcadeCollectBoard::NoteGhostWebs()
{
    m_GhostWebList.clear();
    for (const CellData* web : m_CollectHistory->m_GhostWebList)
        m_GhostWebList.push_back(web->m_Pos);
}

void ArcadeCollectBoard::RemoveGhostWeb()
{
    for (CellItem* view : ViewsOf(m_GhostWebList))
        view->UpdateWebCell(true);
}

void ArcadeCollectBoard::CreateFireFly(bool isGuideLevel)
{
    ArcadeCollectHistory& rules = *m_CollectHistory;
    for (const FireFlyType type : Lists::Keys(rules.m_RemainFireFlyDic))
    {
        if (rules.GetRemainFireFlyCount(type) <= 0 || Lists::Lookup(rules.m_FireFlyDic, type))
            continue;
        const bool isGuide = isGuideLevel && type == FireFlyType::Common && !CheckIsGuide(GuideType::FireFly);
        rules.GetNextFireFlyCell(type, GetShowIndex(), true, isGuide);
        FindFireFly(type, false, 0);
        if (type == FireFlyType::SuperIce)
            NoteGhostWebs();
    }
}

void ArcadeCollectBoard::UpdateFireFly(const CellList& takenCells, float delay)
{
    for (const FireFlyType type : Lists::Keys(m_FireFlyShowDic))
        FindFireFly(type, Lists::Contains(takenCells, m_FireFlyShowDic[type].Get()), delay);
}

void ArcadeCollectBoard::FindFireFly(FireFlyType type, bool isFind, float delay)
{
    if (isFind && m_GuideType == GuideType::FireFly)
        FindGuideCell();

    CellData* perch = Lists::Lookup(m_CollectHistory->m_FireFlyDic, type);
    const Ref<CellData> oldPerch = std::exchange(m_FireFlyShowDic[type], perch);
    if (oldPerch == perch)
        return EventManager::Instance().TriggerEvent(EventName::FireFlyUpdateProgress, type);

    // One that has yet to arrive at the old perch never will.
    const std::string arrivalId = Format("WaitShowFireFly{0}", type);
    Tween::KillById(arrivalId);

    CellItem* oldView = GetCellItem(oldPerch);
    const Vec2 oldPosition = oldView ? oldView->GetCollectPosition() : NewcomerStart;
    if (oldPerch)
        After(delay, [this, type, oldPerch] { LeavePerch(type, oldPerch); });
    if (isFind)
        EventManager::Instance().TriggerEvent(EventName::ArcadeCollectFireFly, {type, oldView, oldPosition, delay});
    if (!perch || m_CollectHistory->GetRemainFireFlyCount(type) <= 0)
        return;

    const float wait = isFind ? delay + NewcomerDelay : delay;
    const Vec2 start = isFind ? NewcomerStart : oldPosition;
    Animate().Id(arrivalId).Wait(wait).Call([=, this] { ShowFireFlyCell(type, oldPerch, start, isFind); });
    // Not part of the arrival: its ice stays even if it is caught on the way.
    const CellRefs around = RefsTo(m_CollectHistory->FindAroundCellList(perch->m_Pos));
    After(wait, [=, this] { ShowAroundPerch(type, around); });
}

void ArcadeCollectBoard::LeavePerch(FireFlyType type, const CellData* perch)
{
    // If another has chosen the cell meanwhile, that one takes over the view.
    if (CellItem* view = GetCellItem(perch); view && perch->m_FireFlyType == FireFlyType::None)
        view->RecycleFireFlyAni();
    if (type == FireFlyType::SuperIce)
    {
        RemoveGhostWeb();
        NoteGhostWebs();
    }
}

void ArcadeCollectBoard::ShowFireFlyCell(FireFlyType type, const CellData* startCell, Vec2 startPosition, bool isFind)
{
    if (CellItem* view = GetCellItem(m_FireFlyShowDic[type]))
        view->ShowFireFlyCell(GetCellItem(startCell), startPosition, isFind);
}

void ArcadeCollectBoard::ShowAroundPerch(FireFlyType type, const CellRefs& cells)
{
    for (CellItem* view : ViewsOf(cells))
    {
        if (type == FireFlyType::SuperIce)
            view->UpdateWebCell(false);
        else if (type == FireFlyType::Ice)
            view->UpdateIceCell(false, FreezeDelay);
    }
}
