/*
 * Decides which event entries have a slot on the screen and passes the show, slide and hide calls
 * on to them. UpdateSlots comes first: it lets the event managers update, then sets the slots from
 * their answers. The streak's animation flags are taken there too and kept until PlayWinStreakAni
 * uses them. The ten pass and sale items have no condition here and get each call.
 */
#include "game/results/CompleteEntries.h"

#include "app/storage/PlayerDataModule.h"
#include "app/time/TimeCenter.h"
#include "engine/scene/Fields.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/collection_offers/views/dizi/DiziItem.h"
#include "events/collection_offers/views/ladders/TreasureItem.h"
#include "events/collection_offers/views/newbie/NewbieItem.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "events/streak_pass_rush/views/pass/TenPassPurchaseItem.h"
#include "events/streak_pass_rush/views/streak/WinningStreakActivityBtn.h"
#include "home/views/shop/SaleOfferItem.h"

REGISTER_COMPONENT(CompleteEntries);

namespace
{
bool HasTreasure()
{
    // Until the server's time is ready the treasure stays hidden, even for a player who has
    // unlocked it.
    return TimeCenter::Instance().IsServerDateTimeReady() && PlayerDataModule::Instance().IsUnlockTreasure();
}

bool HasDizi()
{
    return DiziManager::Instance().ShowItemBtn();
}

bool HasNewbie()
{
    return NewbieManager::Instance().ShowItemBtn();
}
} // namespace

void CompleteEntries::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_LeftItem_1, m_LeftItem_3, m_RightItem_3, m_RightItem_4);
    BIND(fields, m_TreasureItem, m_SaleOfferItem, m_DiziItem, m_TenPassPurchaseItem, m_WinningStreakItem, m_NewbieItem);
}

void CompleteEntries::UpdateSlots()
{
    m_LeftItem_1->SetActive(HasTreasure());
    // The check may start an activity, so it comes before the slot's state is read. The newbie
    // update below precedes its slot for the same reason.
    DiziManager::Instance().CheckStartNewActivitie();
    UpdateOnlineBtnState();
    NewbieManager::Instance().CheckUpdate();
    UpdateNewbieBtnState();
    NewbieManager::Instance().ReportProgressEvent();
    UpdateWinStreakSlot();
}

void CompleteEntries::UpdateOnlineBtnState()
{
    m_LeftItem_3->SetActive(HasDizi());
}

void CompleteEntries::UpdateNewbieBtnState()
{
    m_RightItem_4->SetActive(HasNewbie());
}

void CompleteEntries::UpdateWinStreakSlot()
{
    WinningStreakManager& streak = WinningStreakManager::Instance();
    m_WinningStreakItem->SetContenteIn();
    streak.CheckActiivty(false);
    // Both answers are stored before the manager is told that the animation is finished, because
    // PlayWinStreakAni runs later and asks these fields, not the manager.
    m_PlayWinStreakAni = streak.CanPlayResultChangeAni();
    m_LastWinStreakAni = streak.IsLastAni();
    streak.SetPlayResultChangeAniFinish();

    const bool isShown = streak.CanShow();
    m_RightItem_3->SetActive(isShown);
    if (isShown)
        m_WinningStreakItem->Init(true, m_PlayWinStreakAni);
    else
        m_WinningStreakItem->Hide();
}

void CompleteEntries::OnShow()
{
    m_TenPassPurchaseItem->OnShow();
    m_SaleOfferItem->OnShow();
    if (HasTreasure())
        m_TreasureItem->OnShow();
    // The conditions are asked afresh here and in the calls below, not remembered from
    // UpdateSlots.
    if (HasDizi())
        m_DiziItem->OnShow();
    if (HasNewbie())
        m_NewbieItem->OnShow();
}

void CompleteEntries::PlayOutAni()
{
    m_TenPassPurchaseItem->PlayOutAni();
    m_SaleOfferItem->PlayOutAni();
    if (HasTreasure())
        m_TreasureItem->PlayOutAni();
    if (HasDizi())
        m_DiziItem->PlayOutAni();
    if (HasNewbie())
        m_NewbieItem->PlayOutAni();
    // The streak's entry takes part in the slide, but OnShow and OnHide leave it out:
    // UpdateWinStreakSlot sets it up or hides it.
    if (WinningStreakManager::Instance().CanShow())
        m_WinningStreakItem->PlayOutAni();
}

void CompleteEntries::OnHide()
{
    m_TenPassPurchaseItem->OnHide();
    m_SaleOfferItem->OnHide();
    if (HasTreasure())
        m_TreasureItem->OnHide();
    if (HasDizi())
        m_DiziItem->OnHide();
    if (HasNewbie())
        m_NewbieItem->Hide();
}

void CompleteEntries::PlayWinStreakAni()
{
    if (m_PlayWinStreakAni)
        m_WinningStreakItem->PlayChangeAni(m_LastWinStreakAni);
}

void CompleteEntries::StopWinStreakTime()
{
    m_WinningStreakItem->StopTime();
}
