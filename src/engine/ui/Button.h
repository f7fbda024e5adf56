#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/StateLook.h"

// Raises a signal when its node is tapped. The graphic on its node shows that it is pressed, or that the node itself
// is not interactable: by the sprite given for that state, else by a tint.
class Button : public Component, public PointerHandler
{
public:
    void OnClick(const Owner* owner, Action action) { m_Clicked.Connect(owner, std::move(action)); }
    // Whether the graphic shows the state at all.
    void SetHasFeedback(bool hasFeedback);

    PointerKind Handles() const override { return PointerKind::Press | PointerKind::Click; }
    Insets HitPadding() const override { return m_HitPadding; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> m_Clicked;

protected:
    void Bind(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    ButtonState CurrentState() const;
    void Show(ButtonState state);

    Insets m_HitPadding;
    bool m_HasFeedback = true;
    Color m_PressedTint = Color::FromRgb(0xD0D0D0);
    Color m_DisabledTint = Color::FromRgb(0x909090);
    Sprite m_PressedSprite;
    Sprite m_DisabledSprite;

    bool m_IsPressed = false;
    StateLook m_Look;
};
