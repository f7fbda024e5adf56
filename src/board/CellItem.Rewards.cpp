/*
 * Lays the reward marks on a cell, opens them on a tap and takes them away. Each mark stands for a
 * find type in the CellData, which is written at once while the view follows after a delay.
 * UseFindTypeReward turns a tap into a dialog or panel and removes the mark, and DropRewardMarks
 * clears the views when the cell changes. Delayed steps must be killed, or must ask the model
 * again, because the mark may be gone by then.
 */
#include "board/CellItem.h"
#include "app/core/EventManager.h"
#include "app/core/ExtensionMethod.h"
#include "app/core/GameManager.h"
#include "app/definitions/UIPath.h"
#include "app/ui/UIManager.h"
#include "engine/render/rig/Rig.h"
#include "home/rules/RewardPropController.h"
#include "puzzle/model/CellData.h"

namespace
{
constexpr float GiftDelay = 0.6f;
constexpr float MoonDelay = 0.8f;
constexpr float MoonFlightSeconds = 0.4f;
} // namespace

void CellItem::RewardProp()
{
    LayGift(FindType::Egg, m_EggAni, &CellItem::ShowEggUI);
}

void CellItem::RewardCatGift()
{
    LayGift(FindType::CatGift, m_CatGiftSeq, &CellItem::ShowCatGiftUI);
}

// Gifts are opened by a video, and a PC shows none.
void CellItem::LayGift(FindType gift, Sequence& ani, void (CellItem::*showMark)(bool))
{
    if (!m_CellData || GameManager::IsPC())
        return;
    m_IsFindType = true;
    m_CellData->SetFindType(gift);
    (this->*showMark)(false);
    // The callback does not look at the find type again. It is kept in the mark's own sequence so
    // that DropRewardMarks can kill it within the 0.6 seconds, and the mark then never appears.
    Restart(ani).Wait(GiftDelay).Call([this, showMark] { (this->*showMark)(true); });
}

void CellItem::RewardTenPass()
{
    if (!m_CellData)
        return;
    m_IsFindType = true;
    m_CellData->SetFindType(FindType::TenPass);
    const auto callMoon = [this] {
        // This wait is not in a sequence that DropRewardMarks kills, so the find type is asked
        // again: a pass lost within the 0.8 seconds sends no event.
        if (Carries(FindType::TenPass))
            EventManager::Instance().TriggerEvent(EventName::TENPASS_PURCHASE_ENTRANCE, {this, true});
    };
    ExtensionMethod::DelayInvoke(this, callMoon, MoonDelay);
}

void CellItem::UseFindTypeReward()
{
    // The first call after a mark was laid only clears the flag, and the next one opens the mark.
    // OnPressExist clears it as well.
    if (std::exchange(m_IsFindType, false))
        return;

    if (Carries(FindType::CatGift))
    {
        m_CellData->SetFindType(FindType::None);
        // A tap may come before the delayed show, while the mark is still hidden. Showing it at
        // full scale first gives ShrinkAway something to shrink.
        ShowCatGiftUI(true);
        ShrinkAway(m_CatGiftAni->GetNode(), m_CatGiftSeq);
        UIManager::Instance().ShowUI(UIPath::VideoCatGiftDialog);
    }
    else if (Carries(FindType::TenPass))
    {
        TryLostMoon(true);
        UIManager::Instance().ShowUI(UIPath::TenPassPanel, {false});
    }
    else if (Carries(FindType::Egg))
    {
        m_CellData->SetFindType(FindType::None);
        ShowEggUI(true);
        ShrinkAway(*m_EggRect, m_EggAni);
        RewardPropController::Instance().ShowPairRewardDialog();
    }
}

// Takes over the sequence that laid the mark, so a show still pending is killed and cannot bring
// the mark back. The scale stays at 0 until the next show sets it to 1.
void CellItem::ShrinkAway(Node& mark, Sequence& ani)
{
    Restart(ani).Append(mark.ScaleTo(0, StepSeconds)).Then([&mark] { mark.SetActive(false); });
}

void CellItem::TryLostMoon(bool hasEvent)
{
    if (Carries(FindType::TenPass))
    {
        m_CellData->SetFindType(FindType::None);
        if (hasEvent)
            EventManager::Instance().TriggerEvent(EventName::TENPASS_PURCHASE_ENTRANCE, {this, false});
    }
    ShowMoon(false);
}

// Also those that have yet to appear.
void CellItem::DropRewardMarks()
{
    TryLostMoon(true);
    // Killed before the marks are hidden, or a pending show would bring them back.
    m_EggAni.Kill();
    m_CatGiftSeq.Kill();
    ShowEggUI(false);
    ShowCatGiftUI(false);
}

void CellItem::DOFlyMoonAni(Node& moon)
{
    // Remembered so that Clear can destroy the moon if the cell is shown anew during the flight.
    m_FlyingMoon = moon;
    moon.SetParent(m_FindAniParent, KeepWorld::Yes);
    moon.Animate()
        .Append(moon.LocalMoveTo({}, MoonFlightSeconds))
        .Join(moon.ScaleTo(1, MoonFlightSeconds))
        .Then([this, &moon] {
            moon.DestroyNode();
            // Draws the cell's own moon only if the find type is still TenPass on arrival.
            ShowMoon(true);
        });
}

void CellItem::ShowEggUI(bool isShow)
{
    m_EggRect->SetActive(isShow);
    m_EggRect->SetScale(1);
}

void CellItem::ShowMoon(bool isShow)
{
    const bool wasShown = m_MoonAni->IsActiveSelf();
    m_MoonAni->SetActive(isShow && Carries(FindType::TenPass));
    // A moon that is already showing keeps its loop. The entrance plays only on the change from
    // hidden to shown.
    if (wasShown || !m_MoonAni->IsActiveSelf())
        return;
    m_MoonAni->ClearTracks();
    m_MoonAni->Play("animation");
    m_MoonAni->QueueLoop("loop");
}

void CellItem::ShowCatGiftUI(bool isShow)
{
    m_CatGiftAni->SetActive(isShow && m_CellData);
    if (!m_CatGiftAni->IsActiveSelf())
        return;
    m_CatGiftAni->SetScale(1);
    m_CatGiftAni->ClearTracks();
    m_CatGiftAni->Loop("loop");
    m_CatGiftAni->Play("anim", 1);
}

void CellItem::ShowFindType()
{
    ShowEggUI(Carries(FindType::Egg));
    ShowMoon(true);
    ShowCatGiftUI(Carries(FindType::CatGift));
}

bool CellItem::Carries(FindType mark) const
{
    return m_CellData && m_CellData->m_FindType == mark;
}
