#pragma once

#include "app/ui/UIBase.h"

class Button;
class ShowProbabilityUI;

// Shows the bubble of odds until the screen is tapped.
// Parameters: the ShowProbabilityUI::Odds, and the world position (Vec2) that the bubble points at.
class ProbabilityDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;

private:
    Ref<Button> m_CloseBtn;
    Ref<ShowProbabilityUI> m_Bubble;
};
