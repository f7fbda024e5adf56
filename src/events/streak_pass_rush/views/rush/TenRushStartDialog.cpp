/*
 * Offers the season with its title and countdown, and leads either into the game or away. Showing
 * the dialog is enough to mark the season as started, whichever button follows. The time can run
 * out while the dialog is open, so the rush button checks it again at the tap.
 */
#include "events/streak_pass_rush/views/rush/TenRushStartDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/views/rush/TenRushSeason.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(TenRushStartDialog);

using Zorvane::AnalyticsManager;

void TenRushStartDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_RushBtn, m_SeasonText, m_SeasonTimeText);
}

void TenRushStartDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    m_RushBtn->AddListener(this, [this] { OnClickRushBtn(); });
}

void TenRushStartDialog::OnShow(const AnyList&)
{
    TenRushSeason::Report(AnalyticsEvents::Dialog_TenRush_Start_Show);
    TenRushSeason::ShowTitle(*m_SeasonText);
    ShowTenRushTimeUI();
    // Done on show rather than on a button, so closing the dialog without playing counts as well.
    TournamentController::Instance().MarkSeasonStart();
}

void TenRushStartDialog::ShowTenRushTimeUI()
{
    TenRushSeason::ShowTimeLeft(*m_SeasonTimeText);
}

void TenRushStartDialog::OnClickRushBtn()
{
    TournamentController& tournament = TournamentController::Instance();
    // Out of time, the tap marks the season's end and loads no scene, nor is the rush click
    // reported.
    if (tournament.TenRushOutOfTime())
    {
        tournament.MarkSeasonEnd();
    }
    else
    {
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_TenRush_Start_Rush);
        TenRushSeason::Enter();
    }
    // Both branches end here, so the dialog closes even when the season is over.
    CloseSelf();
}

void TenRushStartDialog::OnClickCloseBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_TenRush_Start_Close);
    CloseSelf();
}
