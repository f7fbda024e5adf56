#pragma once

#include "app/ui/UIBase.h"

class Button;
class ButtonTouchEffect;
class TenRushShowReward;

// Explains the ten rush, and shows what each rank wins.
class TenRushRulesDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void OnClickRankReward(int index, Vec2 worldPosition);
    void OnBtnClick();
    void OnClickCloseBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    // One for each step of the podium, and one for everybody else.
    std::vector<Ref<ButtonTouchEffect>> m_BtnRankReward;
    Ref<Button> m_Btn;
    Ref<TenRushShowReward> m_ShowReward;

    // The button that was tapped last, from 1.
    int m_RewardIndex = 0;
};
