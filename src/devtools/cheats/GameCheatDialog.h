#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/UIBase.h"

class ButtonTouchEffect;

// In a test build, the puzzle scene's help button opens this: it wins or loses the level at once.
class GameCheatDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void EndLevel(GameState state, std::string_view eventName);

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_CompleteBtn;
    Ref<ButtonTouchEffect> m_FailureBtn;
    Ref<ButtonTouchEffect> m_WinningStreakBtn;
};
