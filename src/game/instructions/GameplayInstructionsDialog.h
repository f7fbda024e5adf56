#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class GameplayInstructionsUI;
class ScrollView;

// Explains the goals of a stage or a level. Parameters: [std::vector<GoalType>].
class GameplayInstructionsDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;

private:
    void FitHeight();
    void OnClickCloseBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<GameplayInstructionsUI> m_GameplayInstructionsUI;
    Ref<ScrollView> m_ScrollRect;
};
