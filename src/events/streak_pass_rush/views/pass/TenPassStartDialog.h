#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Text;

// Tells of a new season, and then shrinks away into Home's pass button.
class TenPassStartDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;
    Sequence AnimateClosing() override;
    void OnCloseOver() override;

private:
    Ref<Node> m_Backdrop;
    Ref<Node> m_TargetRect;
    Ref<Text> m_SeasonText;
    Ref<ButtonTouchEffect> m_ConfirmBtn;
};
