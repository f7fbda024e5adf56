/*
 * Declares a dialog whose texts mirror the streak manager's state and whose buttons change it,
 * with one repeating redraw to keep both in step.
 */
#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Text;
class Toggle;
struct WinningStreakData;

// For test builds: shows the winning streak's stored state and lets a tester drive it.
class WinningStreakDialogDebug : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // Redraws now and then every second, in place of the redraw before.
    void KeepUpdating();
    // Writes the clock each time, but the event's fields only when there is data.
    void UpdateText();
    void ShowActivity(const WinningStreakData& data);

    // `days` is the new total, not a step.
    void SetExtraDays(int days);
    void AddWin();
    void Fail();
    // Follows a win or a fail: redraws, then closes the dialog if the toggle is on.
    void ShowOutcome();
    void FillLadder();
    void StartActivity();
    void ClearAllData();

    Ref<Text> m_CurTimeText;
    Ref<Text> m_StateText;
    Ref<Text> m_StartTimeText;
    Ref<Text> m_WinningStreakCountText;
    Ref<Text> m_AllWinningStreakCountText;
    Ref<Text> m_TimeLeftText;
    Ref<Text> m_ExtraDaysText;
    Ref<Text> m_UnlockIndexText;
    Ref<Text> m_UnclaimedRewardsText;
    Ref<Text> m_CurUnclaimedRewardsText;

    Ref<Toggle> m_CloseToggle;
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_ReduceDayBtn;
    Ref<ButtonTouchEffect> m_AddDayBtn;
    Ref<ButtonTouchEffect> m_ResetDayBtn;
    Ref<ButtonTouchEffect> m_PrintDataBtn;
    Ref<ButtonTouchEffect> m_FullBtn;
    Ref<ButtonTouchEffect> m_StartActivityBtn;
    Ref<ButtonTouchEffect> m_AddWinningBtn;
    Ref<ButtonTouchEffect> m_FailBtn;
    Ref<ButtonTouchEffect> m_SaveDialogDataBtn;
    Ref<ButtonTouchEffect> m_CLearAllDataBtn;
    Ref<ButtonTouchEffect> m_PreStartActivityBtn;

    // The next planned redraw, kept so that a redraw asked for earlier can replace it.
    JobHandle m_NextUpdate;
};
