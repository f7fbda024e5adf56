/*
 * Binds a cell view to its CellData and brings it to a known state. Show is the way to a full
 * redraw: it clears what the former cell left, binds the new one, then draws the number, the
 * marks, the prop and the obstacles. Recycle takes the same way with null. The small helpers for
 * sequences, body and background are shared by the class's other methods.
 */
#include "board/CellItem.h"

#include "board/CellItemHandler.h"
#include "board/effects/AirplaneAni.h"
#include "board/effects/ElimCrossAni.h"
#include "board/effects/FireFlyAni.h"
#include "board/effects/GrassAni.h"
#include "board/effects/IceAni.h"
#include "board/effects/ObstacleBreakAni.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/model/CellData.h"

REGISTER_COMPONENT(CellItem);

void CellItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_EventHandler, m_Content, m_BgImage, m_CommonSprite, m_FlipSprite, m_PropSprite, m_ClearedSprite);
    BIND(fields, m_ValueRect, m_TextRect, m_Text, m_HintObj, m_GuideRightObj, m_GuideLeftObj, m_CheckedObj);
    BIND(fields, m_EggRect, m_MoonAni, m_CatGiftAni, m_GrassAni, m_IceAni, m_FiveBreakParticle);
    BIND(fields, m_FindTypeParent, m_FindAniParent, m_FloorParent, m_PlanetParent, m_IceParent, m_FireFlyParent,
         m_WebParent, m_HighParent);
}

void CellItem::Init(int column)
{
    m_EventHandler->Init(column);
}

void CellItem::Init(ScrollView* scrollRect, const CellCallbacks& callbacks, Node* highAniParent)
{
    m_EventHandler->Init(scrollRect, callbacks, {this, [this] { OnPressExist(); }});
    m_HighAniParent = highAniParent;
}

void CellItem::SetData(CellData* cellData)
{
    // The handler keeps a pointer of its own. Both must change together, or touches would be
    // reported for the former cell.
    m_CellData = cellData;
    m_EventHandler->Show(cellData);
}

void CellItem::Show(CellData* cellData)
{
    Clear();
    SetData(cellData);
    UpdateTextState(true, 0);
    if (cellData)
    {
        ShowFindType();
        InitFindTypeUI();
    }
    // Comes last because the background depends on the prop view that is held and on whether the
    // number is active.
    ShowUIState();
}

void CellItem::Recycle()
{
    Show(nullptr);
}

// Leaves nothing of the cell before: no view, no mark, and nothing that would still happen.
void CellItem::Clear()
{
    // Movement and routines stop before the views go back, so that nothing begun for the old cell
    // acts on a view already in its pool.
    KillTweens();
    StopAllRoutines();
    m_ShakeAni.Kill();

    // The search through the children also finds views that were let go to play their end, which
    // no field holds any more. The fields are emptied afterwards, or Release would recycle the
    // same views again.
    for (PooledView* view : GetComponentsInChildren<PooledView>())
        view->Recycle();
    m_StoneAni = nullptr;
    m_PlanetAni = nullptr;
    m_SlimeWeakAni = nullptr;
    m_letterBoxAni = nullptr;
    m_FrogHeartAni = nullptr;
    m_FireFlyAni = nullptr;
    m_WebAni = nullptr;
    m_FloorAni = nullptr;
    m_AirplaneAni = nullptr;
    m_ObstacleBreakAni = nullptr;
    m_ElimCrossAni = nullptr;

    m_GrassAni->Hide();
    m_IceAni->Hide();
    for (Node* effect : m_HighParent->Children())
        if (Particles* particles = effect->GetComponent<Particles>())
            particles->Clear();
    // The moon was handed over by DOFlyMoonAni and is no pooled view, so it is destroyed.
    if (Node* moon = std::exchange(m_FlyingMoon, nullptr))
        moon->DestroyNode();

    m_EggRect->SetActive(false);
    m_MoonAni->SetActive(false);
    m_CatGiftAni->SetActive(false);
    SetGuideCell(false, 0);
    InitCheckedState();
    ResetContent();
    m_ValueRect->ClearSorting();
    m_TextRect->SetRotation(0);
    m_IsHinted = m_IsSelected = m_IsFindType = m_FloorAniPlay = false;
}

void CellItem::ResetContent()
{
    // Killed first, or the flip would go on turning the body after the reset.
    m_FlipAni.Kill();
    m_Content->SetFlip(0);
    m_Content->SetScale(1);
}

void CellItem::RefreshBackground()
{
    // A held prop view comes before the flip type, and that before the number: an Infinite cell
    // with an airplane gets the prop sprite. The last case follows m_LooksTaken, what is drawn,
    // and not the model.
    if (m_AirplaneAni || m_ElimCrossAni || m_ObstacleBreakAni)
        m_BgImage->SetSprite(m_PropSprite);
    else if (m_CellData && m_CellData->m_FlipType == FlipType::Infinite)
        m_BgImage->SetSprite(m_FlipSprite);
    else
        m_BgImage->SetSprite(m_Text->IsActiveSelf() && !m_LooksTaken ? m_CommonSprite : m_ClearedSprite);
}

Sequence CellItem::Restart(Sequence& ani)
{
    // The field and the returned value stand for the same sequence, so steps that the caller
    // appends are still stopped by a later Kill on the field.
    ani.Kill();
    return ani = Animate();
}

CellData* CellItem::GetCellData() const
{
    return m_CellData;
}

Vec2 CellItem::GetCellPosition() const
{
    return m_Content->WorldPosition();
}

Vec2 CellItem::GetCollectPosition() const
{
    return m_FireFlyAni ? m_FireFlyAni->GetPosition() : GetCellPosition();
}
