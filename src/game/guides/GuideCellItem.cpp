/*
 * Draws one demonstration cell through its states: shown, hinted, checked and taken. Show stores
 * the number's colour, which Restore uses to bring the cell back for the next round, so Show has
 * to come first.
 */
#include "game/guides/GuideCellItem.h"

#include "app/definitions/GameColors.h"
#include "board/ArcadeAssetManager.h"
#include "board/CellItem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(GuideCellItem);

namespace
{
constexpr float BounceScale = 1.2f;
constexpr float BounceSeconds = 0.2f;
constexpr float TakeSeconds = 0.3f;
} // namespace

void GuideCellItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_TileObj, m_HintObj, m_GuideRightObj, m_GuideLeftObj, m_CheckedObj, m_Text, m_HighParent);
}

void GuideCellItem::Show(int value)
{
    m_Text->SetNumber(value);
    m_ShowColor = GameDefine::GetNumColor(value);
    Restore();
}

void GuideCellItem::Restore()
{
    m_Text->SetColor(m_ShowColor);
    m_Text->SetScale(1);
    m_TileObj->SetActive(true);
    HideMarks();
}

void GuideCellItem::HintCell(int hintValue)
{
    m_HintObj->SetActive(true);
    // The value is a set of bits: 1 lights the right arrow, 2 the left, 3 both, and 0 or a
    // negative value neither.
    m_GuideRightObj->SetActive(hintValue > 0 && (hintValue & RightMark));
    m_GuideLeftObj->SetActive(hintValue > 0 && (hintValue & LeftMark));
}

void GuideCellItem::CheckedCell()
{
    m_CheckedObj->SetActive(true);
    PlayCheckedAni();
}

void GuideCellItem::PlayCheckedAni()
{
    // Ending the old bounce and resetting the scale makes each one run from 1 to 1.2 and back, 0.4
    // seconds in all.
    m_TextScaleAni.Kill();
    m_Text->SetScale(1);
    m_TextScaleAni = m_Text->ScaleTo(BounceScale, BounceSeconds).Ease(Ease::OutCubic).Loops(2, LoopType::Yoyo);
}

void GuideCellItem::FindPair()
{
    ArcadeAssetManager::Instance().UsePairParticle(m_HighParent);
    // The number stays visible and fades to the pair colour; only the tile and marks disappear.
    HideMarks();
    m_TileObj->SetActive(false);
    m_Text->ColorTo(CellItem::m_PairColor, TakeSeconds);
}

void GuideCellItem::HideMarks()
{
    for (Node* mark : {m_HintObj.Get(), m_CheckedObj.Get(), m_GuideRightObj.Get(), m_GuideLeftObj.Get()})
        mark->SetActive(false);
}
