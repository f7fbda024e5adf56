#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

class CountdownLabel;
class Image;

// The badge of a timed prop or of the double reward, with the time that is left. It hides when there is none.
class LimitPropObj : public Component
{
public:
    // These show the time without counting.
    void Show(LimitPropType kind);
    void ShowDoubleRewardUI();
    void ShowPropTimeUI(LimitPropType kind);
    // Counts down for the kind last shown, and raises PropLimitCountDownOver at the end.
    void PlayCountDown();
    void Hide();

protected:
    void Bind(Fields& fields) override;

private:
    CountdownLabel& TimeLabel(LimitPropType kind) const;
    void ShowCountDownTime(LimitPropType kind);
    void StopCounting();

    Ref<Node> m_DoubleRewardObj;
    Ref<CountdownLabel> m_TxtDoubleRewardTime;
    Ref<Node> m_PropObj;
    Ref<Image> m_ImgProp;
    Ref<Node> m_PropTimeObj;
    Ref<CountdownLabel> m_TxtPropTime;
    LimitPropType m_LimitPropType = LimitPropType::BombLimit;
};
