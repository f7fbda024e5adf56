/*
 * Turns a tap on one of the rank buttons into a prize bubble above that button. The buttons are
 * numbered from 1 in the order of the bound array, and that number doubles as the rank whose prize
 * is looked up.
 */
#include "events/streak_pass_rush/views/rush/TenRushRulesDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/views/rush/TenRushSeason.h"
#include "events/streak_pass_rush/views/rush/TenRushShowReward.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(TenRushRulesDialog);

namespace
{
int CoinsOf(int rank)
{
    // Relies on the coins being the last entry of a prize list that is not empty.
    return TournamentController::GetReward(rank).back().m_Count;
}
} // namespace

void TenRushRulesDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_BtnRankReward, m_Btn, m_ShowReward);
}

void TenRushRulesDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    m_Btn->OnClick(this, [this] { OnBtnClick(); });

    int index = 0;
    // The index grows before it is captured, so the first button gets 1. The position is read at
    // the tap, not here.
    for (const Ref<ButtonTouchEffect>& button : m_BtnRankReward)
        button->AddListener(this,
                            [this, button, index = ++index] { OnClickRankReward(index, button->WorldPosition()); });
}

void TenRushRulesDialog::OnShow(const AnyList&)
{
    TenRushSeason::Report(AnalyticsEvents::Dialog_TenRush_Rules_Show);
}

void TenRushRulesDialog::OnClickRankReward(int index, Vec2 worldPosition)
{
    // Stores the new button and compares it with the previous one. The stored 0 at the start
    // matches no button, so the first tap counts as a different one.
    const bool diff = std::exchange(m_RewardIndex, index) != index;
    if (index <= TournamentController::PodiumPlaces)
    {
        m_ShowReward->Show(TournamentController::GetReward(index), worldPosition, diff);
        return;
    }
    // Past the podium a button covers several ranks: the range runs from the coins of the last
    // place up to those of the rank equal to its index.
    const std::string range = Format("x {0}-{1}", CoinsOf(TournamentController::LastPlace), CoinsOf(index));
    m_ShowReward->ShowRandomCoin(range, worldPosition, diff);
}

void TenRushRulesDialog::OnBtnClick()
{
    m_ShowReward->OnClose();
}

void TenRushRulesDialog::OnClickCloseBtn()
{
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_TenRush_Rules_Close);
    CloseSelf();
}
