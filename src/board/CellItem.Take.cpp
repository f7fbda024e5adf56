/*
 * Plays the taking of a cell, its undo, the shuffle, and the clearing of a line or level. A taking
 * starts in FindPair, which reads the model while the cell is still open, sends the collect events
 * at once with the delay in them, and puts off PlayFindAni by that delay. PlayFindAni then either
 * fades the number for good or, on a cell that can flip, leads to a new number through
 * UpdateFlipUI. Sequences are restarted rather than added, so a later change takes over from one
 * still running.
 */
#include "board/CellItem.h"
#include "app/core/EventManager.h"
#include "app/core/ExtensionMethod.h"
#include "app/storage/PlayerDataModule.h"
#include "board/ArcadeAssetManager.h"
#include "board/effects/FloorAni.h"
#include "board/effects/GrassAni.h"
#include "board/effects/IceAni.h"
#include "engine/render/particles/Particles.h"
#include "engine/ui/Text.h"
#include "puzzle/rules/PlanetBody.h"

namespace
{
constexpr float EdgeOn = 90;
constexpr float ShuffleGrowSeconds = 0.4f;
} // namespace

void CellItem::FindPair(float delay)
{
    if (!m_CellData || !m_CellData->CanPairNotFindNum())
        return;
    const CellData& cell = *m_CellData;
    m_IsGuide = false;
    m_IsSelected = false;

    EventManager& events = EventManager::Instance();
    const PlayerDataModule& player = PlayerDataModule::Instance();
    CollectGrass(delay);
    events.TriggerEvent(EventName::ArcadeCollectTargetNum, {cell.m_Value, m_Content, delay});
    if (player.IsNumberCarnivalTurnOn() && cell.m_Value == player.NumberCarnivalNum())
        events.TriggerEvent(EventName::NumberCarnivalCollectNum, {cell.m_Value, m_Content, delay});
    // The flip value is read before the rules take the cell, so a floor at 0 is reported now,
    // while one at 1 or more is not.
    if (cell.m_FlipType == FlipType::Floor && cell.m_FlipValue == 0)
        events.TriggerEvent(EventName::ArcadeCollectFlip, {FlipType::Floor, m_Content, delay});

    // CanFlip is asked now and copied, because the rules may have changed the cell by the time
    // this runs.
    const auto play = [this, canFlip = cell.CanFlip(), isLate = delay > 0] {
        PlayFindAni(canFlip);
        // An undo or a revive may have opened the cell again while the prop was on its way.
        if (isLate && !canFlip && m_CellData && !m_CellData->m_IsFind)
            UpdateTextState(true, StepSeconds);
    };
    ExtensionMethod::DelayInvoke(this, play, delay);
}

// Needs a bound cell; both callers check that first.
void CellItem::CollectGrass(float delay)
{
    const GrassType grass = m_CellData->m_GrassType;
    if (grass == GrassType::None)
        return;
    m_GrassAni->PlayFindAni(delay);
    EventManager::Instance().TriggerEvent(EventName::ArcadeCollectGrass, {grass, m_Content, delay});
}

void CellItem::PlayFindAni(bool canFlip)
{
    ArcadeAssetManager::Instance().UsePairParticle(m_HighParent);
    InitCheckedState();
    KillTextRectAni();
    if (canFlip)
    {
        // The number fades first and the flip follows after 0.3 seconds. If the prop arrives at
        // 0.7, the flip begins at 1.0.
        UpdateTextColor(true, StepSeconds);
        // The flip type is read when the wait is over. A cell unbound by then gives None, for
        // which UpdateFlipUI does nothing.
        const auto flip = [this] { UpdateFlipUI(m_CellData ? m_CellData->m_FlipType : FlipType::None); };
        ExtensionMethod::DelayInvoke(this, flip, StepSeconds);
        return;
    }
    // In full, since a floor may be taken before it has shown its last number.
    ShowTextUI(true, StepSeconds);
    if (FloorAni* floor = std::exchange(m_FloorAni, nullptr))
        floor->PlayCollectAni({});
}

void CellItem::UpdateFlipUI(FlipType flipType)
{
    if (flipType == FlipType::Infinite)
        DoFlipAni();
    else if (flipType == FlipType::Floor)
        RerollFloorNumber();
}

void CellItem::DoFlipAni()
{
    // Kills a flip that is still running and lays the body flat, so the new one starts from 0 and
    // not from halfway.
    ResetContent();
    UpdateBGState();
    Restart(m_FlipAni)
        .Append(m_Content->FlipTo(EdgeOn, StepSeconds))
        .Call([this] {
            // At 90 degrees the body is seen edge-on, so the jump to -90 and the new number go
            // unnoticed. It then turns on in the same direction to 0, after 0.6 seconds in all.
            m_Content->SetFlip(-EdgeOn);
            UpdateTextState(true, 0);
        })
        .Append(m_Content->FlipTo(0, StepSeconds));
}

void CellItem::RerollFloorNumber()
{
    SwapNumber(StepSeconds, Ease::OutQuad).Then([this] { m_FloorAniPlay = false; });
    // Stays true until the swap begun above has ended.
    m_FloorAniPlay = true;
    if (m_FloorAni && m_CellData)
        m_FloorAni->UpdateProgress(m_CellData->m_FlipValue);
}

void CellItem::UndoPair(float showTime)
{
    if (!m_CellData)
        return;
    // A cell with a flip type goes back through the same animation as it went forward, and
    // showTime has no effect on it.
    if (m_CellData->m_FlipType == FlipType::None)
        UpdateTextState(true, showTime);
    else
        UpdateFlipUI(m_CellData->m_FlipType);
    DropRewardMarks();
}

void CellItem::ShuffleShow(bool isFiveBreak)
{
    if (!m_CellData)
        return;
    if (isFiveBreak)
    {
        m_FiveBreakParticle->SetActive(true);
        m_FiveBreakParticle->Play();
    }

    if (!m_CellData->HasValue())
    {
        ShowStone();
        return;
    }
    // Reward marks lie on taken cells, so a cell that is open after the shuffle must lose its
    // marks.
    if (!m_CellData->m_IsFind)
        DropRewardMarks();
    ShowGrass();
    KillTextRectAni();
    SwapNumber(ShuffleGrowSeconds, Ease::OutBack);
}

void CellItem::ShowFindLineAni(float time)
{
    TryLostMoon(true);
    Restart(m_BodyAni).Append(m_Content->ScaleTo(0, time));
}

void CellItem::UndoShow(float time)
{
    // The undo may cut the shrinking short. Starting from 0 makes the body grow from nothing
    // wherever it had got to.
    m_Content->SetScale(0);
    Restart(m_BodyAni).Append(m_Content->ScaleTo(1, time));
}

void CellItem::CompleteFind(bool createStar)
{
    if (!m_CellData)
        return;
    ArcadeAssetManager& assets = ArcadeAssetManager::Instance();
    assets.UsePairParticle(m_HighParent);
    if (createStar)
        EventManager::Instance().TriggerEvent(EventName::CreateCompleteNumStar, GetCellPosition());

    InitCheckedState();
    m_IceAni->PlayFindAni(true, 0);
    PlayBreakStoneAni(0);
    RecycleFindTypeProp();
    DropRewardMarks();
    KillTextRectAni();
    ResetContent();

    const PlanetBody* body = assets.GetPlanetBody(m_CellData->m_Pos);
    // On a LetterBox body the number is left as it is; on another body, or on none, it fades to
    // taken.
    if (!body || body->m_Planet != PlanetKind::LetterBox)
        ShowTextUI(true, StepSeconds);
}
