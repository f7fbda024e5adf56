#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/UIBase.h"

class ButtonTouchEffect;

// Holds a level, and offers the switches, a restart and the way home. Its parameter is the LevelType.
class PauseDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnCloseOver() override;

private:
    void OnClickHomeBtn();
    void LeaveTenRushLevel();
    void OnClickResumeBtn();
    void OnClickRestartBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_HomeBtn;
    Ref<ButtonTouchEffect> m_ResumeBtn;
    Ref<ButtonTouchEffect> m_RestartBtn;

    LevelType m_LevelType = LevelType::Collect;
    bool m_NeedRestart = false;
    // What that restart would cost.
    bool m_HaveNumbers = false;
    bool m_HaveWinningStreak = false;
};
