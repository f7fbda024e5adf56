#pragma once

#include "engine/scene/Component.h"
#include "game/booster/PropRemainType.h"

class ButtonTouchEffect;
class CountdownLabel;
class Text;

// The booster button of the start panel. It shows how a booster can be had right now, and takes the payment.
class BoostShowUI : public Component
{
public:
    static constexpr float SlideSeconds = 0.3f;

    // `clickAction` runs once a booster has been paid for.
    void Init(Callback<void(PropRemainType)> clickAction) { m_ClickAction = std::move(clickAction); }
    // Hides the button, and parks it behind the panel.
    void InitShow();
    // Slides it out.
    void Show();
    void Hide();
    // The level starts.
    void OnClose();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void UpdateBoosterUI();
    void ShowLabel();
    void OnClickBoosterBtn();
    void WatchVideo();
    void TakeBooster();

    Ref<Node> m_Obj;
    Ref<ButtonTouchEffect> m_BoosterBtn;
    Ref<Text> m_BoosterText;
    Ref<Node> m_LockedObj;
    Ref<Node> m_NumObj;
    Ref<Text> m_NumText;
    Ref<Node> m_AdObj;
    Ref<Node> m_InfiniteObj;
    Ref<CountdownLabel> m_CountDownText;
    Ref<Node> m_RectADFree;

    PropRemainType m_PropRemainType = PropRemainType::None;
    Callback<void(PropRemainType)> m_ClickAction;
};
