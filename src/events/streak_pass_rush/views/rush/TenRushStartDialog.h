#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class CountdownLabel;
class Text;

// Invites the player to a new season of the ten rush, once.
class TenRushStartDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void ShowTenRushTimeUI();
    void OnClickRushBtn();
    void OnClickCloseBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_RushBtn;
    Ref<Text> m_SeasonText;
    Ref<CountdownLabel> m_SeasonTimeText;
};
