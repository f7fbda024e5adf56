#pragma once

#include "engine/ui/Button.h"

// The game's button: it squashes and bounces, clicks, and ignores a second tap that follows too soon. It brings its
// own Button, so `<Image class="ButtonTouchEffect"/>` is all that a layout needs. A service's view, which cannot know
// this class, adds `class="Button" sound="click"` and listens to that Button.
class ButtonTouchEffect : public Component, public PointerHandler
{
public:
    // Replaces the earlier listener. The callback runs after the tap, never inside it, and with `isDelayClick` only
    // once the bounce has been seen; not at all if the button has been switched off by then. The sound is "click"
    // unless named.
    void AddListener(const Owner* owner, Action callback, bool isDelayClick = false, std::string_view audioName = {});
    // A button that is not enabled swallows taps and keeps still.
    void SetEnable(bool isEnabled);
    Button& GetButton();

    PointerKind Handles() const override { return PointerKind::Press; }
    Insets HitPadding() const override { return m_HitPadding; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnClick();
    void Rest();

    Ref<Button> m_Btn;
    Insets m_HitPadding;
    Vec2 m_LocalScale{1, 1};
    bool m_IsDelayInvoke = false;
    std::string m_AudioName;
    bool m_IsCanTouch = true;
    bool m_IsPressed = false;
    // A time and not a delayed call, which recycling the node would cancel and so lock the button for good.
    double m_CanClickAt = 0;
    Callback<void()> m_Callback;
    Tween m_Motion;
};
