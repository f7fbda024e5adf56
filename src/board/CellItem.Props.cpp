/*
 * Shows the prop that a cell holds, plays the props that strike it, and collects the cell when its
 * own prop is used. A prop cell holds one view, picked by the model's find type, and that view
 * also decides which animation is played. The use methods let go of the view first and then
 * collect through UseFindTypeProp. A strike is launched after a wait, while FindPair is called at
 * once and gets the time of impact as its delay.
 */
#include "board/CellItem.h"
#include "app/core/EventManager.h"
#include "app/core/ExtensionMethod.h"
#include "board/ArcadeAssetManager.h"
#include "board/effects/AirplaneAni.h"
#include "board/effects/ElimCrossAni.h"
#include "board/effects/OBParticleAni.h"
#include "board/effects/ObstacleBreakAni.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "puzzle/model/CellData.h"

namespace
{
constexpr int RocketIndex = -1;

// A paper plane dives on the top lines, comes in from the side on low ones, and does either in between.
bool ComesFromAbove(int line)
{
    constexpr int LastTopLine = 1;
    constexpr int FirstLowLine = 7;
    constexpr int Draws = 1000;
    return line <= LastTopLine || (line < FirstLowLine && Random::Range(0, Draws) < Draws / 2);
}
} // namespace

// Draws the prop as it stands, where UpdateFindTypeUI plays its creation. It reads m_CellData
// unchecked, so the cell must be bound; Show calls it only then.
void CellItem::InitFindTypeUI()
{
    TakePropView();
    if (m_AirplaneAni)
        m_AirplaneAni->Show(m_CellData->GetAirplaneIndex());
    else if (m_ElimCrossAni)
        m_ElimCrossAni->Show(m_CellData->ElimCrossDirection());
    else if (m_ObstacleBreakAni)
        m_ObstacleBreakAni->Show();
}

void CellItem::UpdateFindTypeUI()
{
    if (!m_CellData)
        return;
    PlayBreakStoneAni(0);
    KillTextRectAni();
    TakePropView();
    UpdateTextColor(true, 0);
    m_Text->SetActive(false);

    if (m_AirplaneAni)
        m_AirplaneAni->PlayCreateAni(m_CellData->GetAirplaneIndex(), StepSeconds);
    else if (m_ElimCrossAni)
        m_ElimCrossAni->PlayCreateAni(m_CellData->ElimCrossDirection(), StepSeconds);
    else if (m_ObstacleBreakAni)
        m_ObstacleBreakAni->PlayCreateAni(StepSeconds);
}

// Afterwards it holds the view of the cell's prop, if that has one, and no other.
void CellItem::TakePropView()
{
    // The old view has to go first. The callers ask for the airplane before the others, so one
    // left over here would be shown on a cell that now holds an ElimCross.
    RecycleFindTypeProp();
    ArcadeAssetManager& assets = ArcadeAssetManager::Instance();
    if (m_CellData->IsPropAirplane())
        m_AirplaneAni = assets.UseAirplaneAni(m_FindTypeParent);
    else if (m_CellData->m_FindType == FindType::ElimCross)
        m_ElimCrossAni = assets.UseElimCrossAni(m_FindTypeParent);
    else if (m_CellData->m_FindType == FindType::ObstacleBreak)
        m_ObstacleBreakAni = assets.UseObstacleBreakAni(m_FindTypeParent);
}

void CellItem::UseFindTypeProp()
{
    if (!m_CellData)
        return;
    ShowTextUI(true, 0);
    CollectGrass(0);
    // A cell whose find type is still set, such as ElimCross, has its grass collected but reports
    // no number.
    if (m_CellData->m_FindType == FindType::None)
        EventManager::Instance().TriggerEvent(EventName::ArcadeCollectTargetNum,
                                              {m_CellData->m_Value, m_Content, 0.0f});
}

Vec2 CellItem::UseAirplaneProp()
{
    RecycleAirplane();
    UseFindTypeProp();
    return m_FindTypeParent->WorldPosition();
}

Vec2 CellItem::UseObstacleBreakProp()
{
    // The pointer is emptied before the view plays its end, so RecycleFindTypeProp no longer
    // reaches a view that is still playing.
    if (ObstacleBreakAni* breaker = std::exchange(m_ObstacleBreakAni, nullptr))
        breaker->PlayUseAni(*m_FindAniParent);
    UseFindTypeProp();
    return m_FindTypeParent->WorldPosition();
}

void CellItem::UseElimCrossProp(const ElimCrossData& elimCrossData)
{
    if (ElimCrossAni* cross = std::exchange(m_ElimCrossAni, nullptr))
        cross->PlayUseAni(elimCrossData, *m_FindAniParent);
    UseFindTypeProp();
}

void CellItem::PlayAirplaneAni(int index, Vec2 start, float wait, float fly, float hide)
{
    if (!m_CellData)
        return;
    // Settled before the wait and captured by value, so the delayed launch needs no m_CellData.
    const bool isRight = ComesFromAbove(m_CellData->m_Pos.line);
    const auto launch = [=, this] {
        // The high parent is used for the rocket index alone, and only if Init was given one.
        Node* parent = index == RocketIndex && m_HighAniParent ? m_HighAniParent : m_FindAniParent;
        ArcadeAssetManager::Instance().UseAirplaneAni(parent).Fly(*m_FindTypeParent, index, start, isRight, fly, hide);
    };
    ExtensionMethod::DelayInvoke(this, launch, wait);
    // With a wait of 0.2 and a flight of 0.5 the cell shows as taken after 0.7 seconds, as the
    // prop arrives.
    FindPair(wait + fly);
}

void CellItem::PlayAirplaneAni(int index, float fly, float hide)
{
    ArcadeAssetManager::Instance().UseAirplaneAni(m_FindAniParent).DoDestroy(index, fly, hide);
    // An unbound cell needs no check here, since FindPair returns on one by itself.
    FindPair(fly);
}

void CellItem::PlayOBParticleAni(Vec2 start, float wait, float fly)
{
    if (!m_CellData)
        return;
    const auto launch = [=, this] {
        ArcadeAssetManager::Instance().UseOBParticleObj(m_FindAniParent).Play(start, fly);
    };
    ExtensionMethod::DelayInvoke(this, launch, wait);
    // A stone gets its break at the moment of impact in place of FindPair.
    if (m_CellData->IsStone())
        PlayBreakStoneAni(wait + fly);
    else
        FindPair(wait + fly);
}

void CellItem::RecycleFindTypeProp()
{
    RecycleAirplane();
    RecycleObstacleBreak();
    RecycleElimCross();
}

void CellItem::RecycleAirplane()
{
    Release(m_AirplaneAni);
}

void CellItem::RecycleObstacleBreak()
{
    Release(m_ObstacleBreakAni);
}

void CellItem::RecycleElimCross()
{
    Release(m_ElimCrossAni);
}
