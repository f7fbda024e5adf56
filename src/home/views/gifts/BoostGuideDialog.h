#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Text;

// Lists what a booster can turn out to be.
class BoostGuideDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;

private:
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<Text> m_AirplaneText;
    Ref<Text> m_RocketBombText;
    Ref<Text> m_FiveBreakText;
    Ref<Text> m_ObstacleBrreakText;
    Ref<Text> m_ElimCrossText;
};
