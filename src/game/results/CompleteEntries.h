#pragma once

#include "engine/scene/Component.h"

class DiziItem;
class NewbieItem;
class SaleOfferItem;
class TenPassPurchaseItem;
class TreasureItem;
class WinningStreakActivityBtn;

// The entries of the live events, down both sides of the level-complete screen.
class CompleteEntries : public Component
{
public:
    // Lets the events catch up with the level just won, and shows the slots of those that are on.
    void UpdateSlots();
    void UpdateOnlineBtnState();
    void UpdateNewbieBtnState();

    // The entries wait beyond the screen's edges, slide in, and are put away.
    void OnShow();
    void PlayOutAni();
    void OnHide();

    // Counts the win on the streak's entry, if it has one to show.
    void PlayWinStreakAni();
    void StopWinStreakTime();

protected:
    void Bind(Fields& fields) override;

private:
    void UpdateWinStreakSlot();

    // The slots of the treasure, Dizi, streak and newbie entries. A hidden one lets those below it move up.
    Ref<Node> m_LeftItem_1;
    Ref<Node> m_LeftItem_3;
    Ref<Node> m_RightItem_3;
    Ref<Node> m_RightItem_4;

    Ref<TreasureItem> m_TreasureItem;
    Ref<SaleOfferItem> m_SaleOfferItem;
    Ref<DiziItem> m_DiziItem;
    Ref<TenPassPurchaseItem> m_TenPassPurchaseItem;
    Ref<WinningStreakActivityBtn> m_WinningStreakItem;
    Ref<NewbieItem> m_NewbieItem;

    bool m_PlayWinStreakAni = false;
    // The win completed the streak's ladder.
    bool m_LastWinStreakAni = false;
};
