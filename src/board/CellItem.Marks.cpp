/*
 * Shows the marks on a cell: selection, hint, guide arrows and the prop's aim. Selection and hint
 * both move the number, so each gives way to the other: a new hint ends the number's running
 * animations, and selecting a hinted cell first asks for the hint to stop.
 */
#include "board/CellItem.h"
#include "app/core/EventManager.h"
#include "app/core/ExtensionMethodDOTween.h"
#include "board/effects/FireFlyAni.h"
#include "puzzle/model/HammerData.h"

namespace
{
constexpr float HopHeight = 10;
constexpr float WiggleSeconds = 0.5f;
constexpr float WiggleDegrees = 20;
constexpr int WiggleVibrato = 6;
} // namespace

void CellItem::UpdateCheckedUI(bool isSelected)
{
    if (!m_CellData)
        return;
    m_IsSelected = isSelected;
    // Read before the mark changes, so the firefly reacts only when a selection is really lifted
    // and not when an unselected cell is told again.
    const bool wasShown = m_CheckedObj->IsActiveSelf();
    m_CheckedObj->SetActive(isSelected);

    if (isSelected)
    {
        // First, since the end of the hint stops whatever the number does.
        if (m_IsHinted)
            EventManager::Instance().TriggerEvent(EventName::StopGuideHint, true);
        PlayTapAnim();
    }
    else if (wasShown && m_FireFlyAni && m_CellData->m_FireFlyType != FireFlyType::None)
    {
        m_FireFlyAni->PlayCantMove();
    }
}

void CellItem::UpdateHintUI(bool isHinted)
{
    m_IsHinted = isHinted;
    // Runs for showing and hiding alike: it stops the endless hint loop and puts the number back
    // in its resting place.
    KillTextRectAni();
    m_HintObj->SetActive(isHinted);
    if (!isHinted)
        return;
    m_GuideRightObj->SetActive(false);
    m_GuideLeftObj->SetActive(false);

    // The number rocks on its foot.
    const float base = -m_ValueRect->Height() / 2;
    // Moving the pivot from the centre to the foot would lift the number by half its height, so it
    // is lowered by as much. With a height of 40, base is -20 and the hop rises to -10.
    m_ValueRect->SetPivot({0.5f, 0});
    m_ValueRect->SetAnchoredY(base);
    Restart(m_GuideAni)
        .Append(m_ValueRect->MoveYTo(base + HopHeight, StepSeconds).Ease(Ease::OutCubic))
        .Append(ExtensionMethodDOTween::DOShakeAnchorRotation(m_ValueRect, WiggleSeconds, WiggleDegrees, WiggleVibrato))
        .Append(m_ValueRect->MoveYTo(base, StepSeconds).Ease(Ease::InCubic))
        .Loops(Tween::Forever);
}

Vec2 CellItem::SetGuideCell(bool isShow, int showMark)
{
    m_IsGuide = isShow;
    if (m_FireFlyAni)
        m_FireFlyAni->SetIsGuide(isShow);

    // A negative mark counts as none; taken as bits, -1 would switch on all three.
    const int marks = isShow ? std::max(showMark, 0) : 0;
    m_HintObj->SetActive((marks & HintMark) != 0);
    m_GuideRightObj->SetActive((marks & RightArrowMark) != 0);
    m_GuideLeftObj->SetActive((marks & LeftArrowMark) != 0);
    if (isShow)
        SetSorting(SortingLayer::UI, GuideOrder);
    else
        ClearSorting();
    return GetCellPosition();
}

void CellItem::UpdateHammerShowUI(const HammerData& hammerData, bool playAni, bool showArrows)
{
    // The cell does not draw the aim itself; it passes on the aim and its own m_HighParent with
    // the event.
    EventManager::Instance().TriggerEvent(EventName::ShowBombUI, {hammerData, m_HighParent, playAni, showArrows});
}

void CellItem::InitCheckedState()
{
    for (Node* mark : {m_CheckedObj.Get(), m_HintObj.Get(), m_GuideRightObj.Get(), m_GuideLeftObj.Get()})
        mark->SetActive(false);
}
