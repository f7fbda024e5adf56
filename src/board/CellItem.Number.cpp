/*
 * Writes the cell's number, colours it and animates it. UpdateTextState decides whether a number
 * may show, ShowTextUI fills it in, and UpdateTextColor sets or fades the colour, m_PairColor for
 * a taken cell and m_ShowColor otherwise. Scaling and colour run in separate animations, so they
 * can overlap, while a new scale animation first completes the one before it.
 */
#include "board/CellItem.h"
#include "app/core/ExtensionMethodDOTween.h"
#include "app/definitions/GameColors.h"
#include "engine/ui/Text.h"
#include "puzzle/model/CellData.h"

namespace
{
constexpr float TapScale = 1.2f;
constexpr float TapSeconds = 0.2f;
constexpr float ShakeSeconds = 0.5f;
constexpr float ShakeDegrees = 40;
constexpr int ShakeVibrato = 10;
} // namespace

void CellItem::UpdateTextState(bool clearAni, float time)
{
    if (clearAni)
        KillTextRectAni();
    m_Text->SetActive(false);
    if (m_CellData && !m_CellData->IsFindTypeProp())
        ShowTextUI(m_CellData->m_IsFind, time);
}

bool CellItem::ShowTextUI(bool isFind, float time)
{
    const bool hasValue = m_CellData && m_CellData->HasValue();
    m_Text->SetActive(hasValue);
    if (!hasValue)
    {
        // UpdateTextColor is not reached without a value, so the background is refreshed here
        // instead.
        RefreshBackground();
        return false;
    }
    m_Text->SetNumber(m_CellData->m_Value);
    // Has to run before UpdateTextColor, which reads m_ShowColor.
    GetShowColor();
    UpdateTextColor(isFind, time);
    return true;
}

void CellItem::GetShowColor()
{
    const bool hasValue = m_CellData && m_CellData->HasValue();
    m_ShowColor = hasValue ? GameDefine::GetNumColor(m_CellData->m_Value) : GameDefine::GetClassicColor(0);
}

void CellItem::UpdateTextColor(bool isFind, float time)
{
    m_TextColorAni.Kill();
    m_LooksTaken = isFind;
    RefreshBackground();

    const Color target = isFind ? m_PairColor : m_ShowColor;
    if (time <= 0 || m_Text->GetColor() == target)
    {
        m_Text->SetColor(target);
        return;
    }
    // The fade starts from the opposite colour, so it covers the whole way even if an earlier one
    // was killed halfway. A number just taken jumps to m_ShowColor and then fades to m_PairColor.
    m_Text->SetColor(isFind ? m_ShowColor : m_PairColor);
    Restart(m_TextColorAni).Append(m_Text->ColorTo(target, time));
}

void CellItem::KillTextRectAni()
{
    // Completed, because it may have yet to put a new number in place.
    m_TextScaleAni.Complete();
    // Killed, not completed, because it loops forever. The hint also moved the pivot to the foot,
    // so that goes back to the centre.
    m_GuideAni.Kill();
    m_ValueRect->SetPivot({0.5f, 0.5f});
    m_ValueRect->ResetTransform();
}

Sequence CellItem::InitScaleAni(float start, float end)
{
    m_TextScaleAni.Complete();
    m_ValueRect->SetScale(start);
    return Restart(m_TextScaleAni).Then([this, end] { m_ValueRect->SetScale(end); });
}

// The number shrinks away, and the one that the cell holds by then grows in its place.
Sequence CellItem::SwapNumber(float growSeconds, Ease growEase)
{
    // The number is replaced at scale 0, where the change cannot be seen. UpdateTextState gets
    // false, since clearing would complete this very sequence from inside its own callback.
    return InitScaleAni(1, 1)
        .Append(m_ValueRect->ScaleTo(0, StepSeconds))
        .Call([this] { UpdateTextState(false, 0); })
        .Append(m_ValueRect->ScaleTo(1, growSeconds).Ease(growEase));
}

void CellItem::PlayTapAnim()
{
    if (!m_CellData || !m_CellData->HasValue() || m_FloorAniPlay)
        return;
    // Two yoyo loops go up to 1.2 and back to 1, in 0.4 s altogether.
    InitScaleAni(1, 1).Append(m_ValueRect->ScaleTo(TapScale, TapSeconds)).Loops(2, LoopType::Yoyo).Ease(Ease::OutCubic);
    UpdateTextColor(m_CellData->m_IsFind, 0);
}

void CellItem::ShakeFindText()
{
    if (!m_CellData)
        return;
    KillTextRectAni();
    UpdateTextColor(m_CellData->m_IsFind, 0);
    // A shake that is still running is left to finish, so quick repeats do not restart it.
    if (!m_ShakeAni.IsActive())
        m_ShakeAni =
            ExtensionMethodDOTween::DOShakeAnchorRotation(m_TextRect, ShakeSeconds, ShakeDegrees, ShakeVibrato);
}

Node& CellItem::GetTextCanvas()
{
    // Asking for the node also raises it above its surroundings; nothing here lowers it again.
    m_ValueRect->SetSorting(SortingLayer::UI, RaisedNumberOrder);
    return *m_ValueRect;
}
