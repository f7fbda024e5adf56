/*
 * Shows the streak manager's state as text and turns the buttons into calls on that manager. The
 * first redraw comes on creation and plans the next one a second later, so the clock and the time
 * left keep moving. The dialog keeps no event data itself: each redraw asks the manager again, and
 * the event's fields are filled only if it has data. Several buttons redraw at once after their
 * call, so a tester need not wait for the next second.
 */
#include "devtools/WinningStreakDialogDebug.h"

#include "app/ui/ButtonTouchEffect.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"

REGISTER_COMPONENT(WinningStreakDialogDebug);

namespace
{
// More than the whole ladder takes.
constexpr int WinsToFill = 60;

WinningStreakManager& Streak()
{
    return WinningStreakManager::Instance();
}

std::string TimeText(const DateTime& time)
{
    // Only the time is padded to two digits: March reads 3, while five past nine reads 09:05:00.
    return Format("{0}-{1}-{2} {3:D2}:{4:D2}:{5:D2} {6}", time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute(), time.Second(), EnumName(time.DayOfWeek()));
}

std::string_view StateText(WinningStreakState state)
{
    switch (state)
    {
    case WinningStreakState::InProgress: return "In progress";
    case WinningStreakState::TimeEnd: return "time's up.";
    case WinningStreakState::Finish: return "All task completed.";
    }
    // A state without a case gives an empty text.
    return {};
}

void SaveDialogData()
{
    // The old copy is dropped first, then the current data is handed over as it is, also when it
    // is empty.
    Streak().ClearWinningStreakUIData();
    Streak().SaveWinningStreakUIData(Streak().GetWinningStreakData());
}

void PrintData()
{
    // Logs nothing while the manager has no data.
    if (const std::optional<WinningStreakData> data = Streak().GetWinningStreakData())
        Log::Info("smt data: " + ToJson(*data));
}
} // namespace

void WinningStreakDialogDebug::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CurTimeText, m_StateText, m_StartTimeText, m_WinningStreakCountText, m_AllWinningStreakCountText);
    BIND(fields, m_TimeLeftText, m_ExtraDaysText, m_UnlockIndexText, m_UnclaimedRewardsText, m_CurUnclaimedRewardsText);
    BIND(fields, m_CloseToggle, m_CloseBtn, m_ReduceDayBtn, m_AddDayBtn, m_ResetDayBtn, m_PrintDataBtn, m_FullBtn);
    BIND(fields, m_StartActivityBtn, m_AddWinningBtn, m_FailBtn, m_SaveDialogDataBtn, m_CLearAllDataBtn,
         m_PreStartActivityBtn);
}

void WinningStreakDialogDebug::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    m_ReduceDayBtn->AddListener(this, [this] { SetExtraDays(Streak().GetCurTimeDaysTest() - 1); });
    m_AddDayBtn->AddListener(this, [this] { SetExtraDays(Streak().GetCurTimeDaysTest() + 1); });
    m_ResetDayBtn->AddListener(this, [this] { SetExtraDays(0); });
    m_AddWinningBtn->AddListener(this, [this] { AddWin(); });
    m_FailBtn->AddListener(this, [this] { Fail(); });
    m_FullBtn->AddListener(this, [this] { FillLadder(); });
    m_StartActivityBtn->AddListener(this, [this] { StartActivity(); });
    m_PreStartActivityBtn->AddListener(this, [] { Streak().CanStartActivityDebug(); });
    m_SaveDialogDataBtn->AddListener(this, SaveDialogData);
    m_CLearAllDataBtn->AddListener(this, [this] { ClearAllData(); });
    m_PrintDataBtn->AddListener(this, PrintData);
    // Fills the texts straight away and starts the chain of redraws.
    KeepUpdating();
}

void WinningStreakDialogDebug::KeepUpdating()
{
    UpdateText();
    // Buttons call this too while a redraw is pending. Without the stop, the old chain would go on
    // beside the new one, and each such click would add another.
    m_NextUpdate.Stop();
    m_NextUpdate = Invoke(1, [this] { KeepUpdating(); });
}

void WinningStreakDialogDebug::UpdateText()
{
    m_CurTimeText->SetText("Now: " + TimeText(Streak().GetCurTime()));
    if (const std::optional<WinningStreakData> data = Streak().GetWinningStreakData())
        ShowActivity(*data);
    else
        m_StateText->SetText("The event has not started.");
}

void WinningStreakDialogDebug::ShowActivity(const WinningStreakData& data)
{
    m_StateText->SetText(Format("State: {0}", StateText(data.m_State)));
    m_StartTimeText->SetText("Started: " + TimeText(data.m_StartTime));
    m_WinningStreakCountText->SetText(Format("Streak: {0}", data.m_WinningStreakCount));
    m_AllWinningStreakCountText->SetText(Format("Total wins: {0}", data.m_AllWinningCount));
    m_TimeLeftText->SetText("Time left: " + Streak().GetTimeLeftStringTest());
    m_ExtraDaysText->SetText(Format("Extra days: {0}", Streak().GetCurTimeDaysTest()));
    m_UnlockIndexText->SetText(Format("Current reward id: {0}", data.m_WinningStreakIndex));
    m_UnclaimedRewardsText->SetText("Left from the last event: " + Streak().GetLastUnclaimedRewardsIdsStr());
    // Ids 3 and 4 read as "id:3,4".
    m_CurUnclaimedRewardsText->SetText("Unclaimed now, id:" + Strings::Join(Streak().GetUnclaimedRewardsId(data), ","));
}

void WinningStreakDialogDebug::SetExtraDays(int days)
{
    // Callers pass the whole new offset, not a step: from 3 extra days, the add button passes 4,
    // the reduce button 2 and the reset button 0.
    Streak().AddCurTimeDaysTest(days);
    UpdateText();
}

void WinningStreakDialogDebug::AddWin()
{
    Streak().AddWinningStreakCount();
    ShowOutcome();
}

void WinningStreakDialogDebug::Fail()
{
    Streak().WinningStreakFail();
    ShowOutcome();
}

void WinningStreakDialogDebug::ShowOutcome()
{
    UpdateText();
    // The toggle is read at each outcome, so a tester can leave it off for a run of wins and turn
    // it on before the last.
    if (m_CloseToggle->IsOn())
        CloseSelf();
}

void WinningStreakDialogDebug::FillLadder()
{
    // Uses the same call as the button for a single win, once for each win, so the manager takes
    // every step of the ladder instead of a jump in the count.
    for (int win = 0; win < WinsToFill; ++win)
        Streak().AddWinningStreakCount();
    // Closes whatever the toggle says.
    CloseSelf();
}

void WinningStreakDialogDebug::StartActivity()
{
    Streak().CheckActiivty(true);
    // Redraws now and counts the next second from here.
    KeepUpdating();
}

void WinningStreakDialogDebug::ClearAllData()
{
    // The saved copy for the dialog, the event's data and the rewards left from the last event
    // each have their own call. The redraw comes after all three, so that it reads what is left.
    Streak().ClearWinningStreakUIData();
    Streak().ClearWinningStreakData();
    Streak().ClearLastUnclaimedRewardsIds();
    KeepUpdating();
}
