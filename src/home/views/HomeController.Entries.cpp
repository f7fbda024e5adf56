/*
 * Shows, hides and counts down the home screen's event entries. UpdateServerTime redraws those
 * that hang on the clock, on the first frame and again when the server's time is ready. Each
 * countdown is a chain: a draw stops the pending tick, writes the text and schedules the next draw
 * a second later. The ten rush entry also feeds the dialog queue, so its update ends by trying to
 * show a dialog.
 */
#include "home/views/HomeController.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/carnival/NumberCarnival.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/collection_offers/views/newbie/NewbieItem.h"
#include "events/common/EventTime.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "events/streak_pass_rush/views/rush/TenRushSeason.h"
#include "events/streak_pass_rush/views/streak/WinningStreakActivityBtn.h"
#include "sdk/core/AnalyticsManager.h"

using Zorvane::AnalyticsManager;

namespace
{
constexpr int TickSeconds = 1;
constexpr int SecondsPerDay = 24 * 60 * 60;

void OpenLadder(const char* path, const char* event)
{
    UIManager::Instance().ShowUI(path);
    AnalyticsManager::SendEvent(event);
}

void EnterTenRush()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Home_TenRush);
    TenRushSeason::Enter();
}
} // namespace

void HomeController::WireEntries()
{
    m_TenRushBtn->AddListener(this, EnterTenRush);
    m_NumberCarnivalBtn->AddListener(this, [this] { OnClickNumberCarnivalBtn(); });
    m_EndlessTreasureBtn->AddListener(
        this, [] { OpenLadder(UIPath::EndlessTreasureDialog, AnalyticsEvents::Click_EndlessTreasure_HomeBtn); });
    m_MidNightPartyBtn->AddListener(
        this, [] { OpenLadder(UIPath::MidNightPartyDialog, AnalyticsEvents::Click_MidNightParty_HomeBtn); });
}

void HomeController::UpdateServerTime()
{
    InitTreasureUI();
    // Comes before UpdateTenRush, which does nothing while the tournament is not initialized. The
    // TEN_RUSH_INIT event runs that update again.
    TournamentController::Instance().TenRushInit();
    UpdateTenRush();
    WinningStreakManager::Instance().CheckActiivty(true);
    InitWinningStreakObj();
}

void HomeController::InitNumberCarnivalUI()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    const bool isUnlocked = player.IsNumberCarnivalUnLock();
    m_NumberCarnivalObj->SetActive(isUnlocked);
    if (!isUnlocked)
        return;
    // This runs on each return to the app as well, so a carnival can start here without a tap. If
    // none starts, the limited times of the props are worked out again instead.
    if (!NumberCarnival::StartIfDue())
        player.RecalculatePropLimitTime();
    DrawNumberCarnivalTime();
}

void HomeController::DrawNumberCarnivalTime()
{
    // A tap, a resume and the tick itself all lead here. Without the stop, each of them could
    // leave a chain of its own running.
    m_CarnivalTick.Stop();
    const int seconds = NumberCarnival::RemainingSeconds();
    // Zero and the full length are still drawn. Outside that range the time left belongs to no
    // current run, so control goes back to InitNumberCarnivalUI, which may start a new one and
    // then draws again.
    if (seconds < 0 || seconds > GameDefine::NumberCarnivalTotalTime)
    {
        InitNumberCarnivalUI();
        return;
    }
    m_NumberCarnivalTimeTxt->SetText(GetTreasureTime(seconds));
    // With 86399 seconds left another draw is scheduled, with 86400 it is not: the text then stays
    // until a resume or a newly started carnival draws it again.
    if (seconds < SecondsPerDay)
        m_CarnivalTick = Invoke(TickSeconds, [this] { DrawNumberCarnivalTime(); });
}

void HomeController::OnClickNumberCarnivalBtn()
{
    // Only a carnival that starts with this tap needs a draw; otherwise the label is already up to
    // date or ticking.
    if (NumberCarnival::StartIfDue())
        DrawNumberCarnivalTime();
    UIManager::Instance().ShowUI(UIPath::NumberCarnivalPanel);
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_NumberCarnival_Home_Btn);
}

void HomeController::InitTreasureUI()
{
    const bool isOpen = OfferLadder::Current() != nullptr;
    m_TreasureObj->SetActive(isOpen);
    if (isOpen)
        RefreshTreasureUI();
}

void HomeController::RefreshTreasureUI()
{
    // One reading of the time serves both the choice of the ladder and its time left, so the two
    // agree even when the week turns.
    const DateTime now = EventTime::BestKnownNow();
    // Compared by address: the ladders are shared objects, and OfWeek hands back one of them.
    if (&OfferLadder::OfWeek(now) == &OfferLadder::EndlessTreasure())
        InitEndlessTreasureUI(now);
    else
        InitMidNightPartyUI(now);

    m_TreasureTick.Stop();
    // The tick returns to the choice of the ladder and not just to the text, so the buttons change
    // places by themselves when the week turns.
    m_TreasureTick = Invoke(TickSeconds, [this] { RefreshTreasureUI(); });
}

void HomeController::InitEndlessTreasureUI(DateTime now)
{
    m_EndlessTreasureBtn->SetActive(true);
    m_MidNightPartyBtn->SetActive(false);
    m_EndlessTreasureTxt->SetText(GetTreasureTime(OfferLadder::EndlessTreasure().GetRemain(now)));
}

void HomeController::InitMidNightPartyUI(DateTime now)
{
    m_EndlessTreasureBtn->SetActive(false);
    m_MidNightPartyBtn->SetActive(true);
    m_MidNightPartyTxt->SetText(GetTreasureTime(OfferLadder::MidNightParty().GetRemain(now)));
}

std::string HomeController::GetTreasureTime(int remainSec)
{
    return CountdownLabel::DaysOrClock(remainSec);
}

void HomeController::UpdateTenRush()
{
    TournamentController& tournament = TournamentController::Instance();
    // Until then the button stays hidden, as OnFirstFrame left it.
    if (!tournament.IsInitialized())
        return;
    // The end is queued ahead of the start, so a finished season is closed before the next one is
    // announced.
    if (tournament.CanShowEndDialog())
        Enqueue(UIPath::TenRushEndDialog);
    if (tournament.CanShowStartDialog())
        Enqueue(UIPath::TenRushStartDialog);

    m_TenRushBtn->SetActive(tournament.InSeasonProgress());
    if (tournament.InSeasonProgress())
        ShowTenRushTimeUI();
    // A dialog that was just queued would otherwise wait for the next DialogList event.
    ShowDialogList();
}

void HomeController::ShowTenRushTimeUI()
{
    const TournamentController& tournament = TournamentController::Instance();
    m_TenRushTimeText->SetText(tournament.SeasonEndTimeString());
    // Checked at each tick, so the button goes away when the season ends while the screen is open.
    m_TenRushBtn->SetActive(tournament.InSeasonProgress());

    m_TenRushTick.Stop();
    m_TenRushTick = Invoke(TickSeconds, [this] { ShowTenRushTimeUI(); });
}

void HomeController::InitWinningStreakObj()
{
    const bool isShown = WinningStreakManager::Instance().CanShow();
    m_WinningStreakObj->SetActive(isShown);
    if (isShown)
        m_WinningStreakActivityBtn->Init(false, true);
    else
        m_WinningStreakActivityBtn->Hide();
}

void HomeController::UpdateDiziState()
{
    m_DiziObj->SetActive(DiziManager::Instance().ShowItemBtn());
}

void HomeController::UpdateNewbieState()
{
    const bool isShown = NewbieManager::Instance().ShowItemBtn();
    m_NewbieObj->SetActive(isShown);
    if (isShown)
        m_NewbieItem->Show();
    else
        m_NewbieItem->Hide();
}
