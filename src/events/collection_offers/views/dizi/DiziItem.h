#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;

// The play-time event's entry, at home and on the level-complete screen.
class DiziItem : public Component
{
public:
    // On the level-complete screen it waits beyond the edge, and then slides in.
    void OnShow();
    void PlayOutAni();
    void OnHide();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void UpdatePoint();
    void OnBtnClick();

    Ref<Node> m_Content;
    Ref<ButtonTouchEffect> m_Btn;
    Ref<Node> m_RedPoint;
};
