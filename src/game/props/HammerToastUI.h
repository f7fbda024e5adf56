#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Text;
struct EventInfo;

// The note over a first aim that explains the hammer or the bomb, until the player closes it for good.
class HammerToastUI : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // Under which it is stored whether this prop's note may still show.
    const char* GetKey() const;
    void ShowHammerToast(const EventInfo& info);
    void HideHammerToast();
    // Its position, brought onto the screen.
    Vec2 GetNewPos() const;
    void HideToast();

    Ref<Node> m_ToastUI;
    Ref<ButtonTouchEffect> m_ToastCloseBtn;
    Ref<Node> m_HammerIcon;
    Ref<Node> m_BombIcon;
    Ref<Text> m_TitleText;

    bool m_IsHammer = true;
    bool m_ToastShow = false;
    Tween m_ToastAni;
};
