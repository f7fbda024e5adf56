#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class NewbieCountdown;

// The newbie programme's entry, at home and on the level-complete screen.
class NewbieItem : public Component
{
public:
    void Show();
    void Hide();
    // On the level-complete screen it waits beyond the edge, and then slides in.
    void OnShow();
    void PlayOutAni();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void UpdateNewbieRedPoint();
    void OnClickBtn();

    Ref<Node> m_Content;
    Ref<ButtonTouchEffect> m_Btn;
    Ref<Node> m_RedPoint;
    Ref<NewbieCountdown> m_Countdown;
};
