/*
 * Turns pointer events into a click signal and a look for the node's graphic. Pressing only sets a
 * flag; the look follows in the late update, which works out the state afresh, so a change of the
 * node's interactable flag shows without any event.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Button);

void Button::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("hit-padding, feedback", m_HitPadding, m_HasFeedback);
    fields("pressed-tint, disabled-tint", m_PressedTint, m_DisabledTint);
    fields("pressed-sprite, disabled-sprite", m_PressedSprite, m_DisabledSprite);
}

void Button::SetHasFeedback(bool hasFeedback)
{
    m_HasFeedback = hasFeedback;
    if (!hasFeedback)
        Show(ButtonState::Normal);
}

void Button::OnPointerDown(const PointerEvent&)
{
    m_IsPressed = true;
}

void Button::OnPointerUp(const PointerEvent&)
{
    m_IsPressed = false;
    Show(CurrentState());
}

void Button::OnPointerClick(const PointerEvent&)
{
    m_Clicked.Raise();
}

void Button::OnLateUpdate()
{
    Show(CurrentState());
}

void Button::OnDisable()
{
    // A press cut short by disabling must not show when the button returns.
    m_IsPressed = false;
    Show(ButtonState::Normal);
}

ButtonState Button::CurrentState() const
{
    if (!m_HasFeedback)
        return ButtonState::Normal;
    // A group above is switched off while a dialog closes, and that should not grey its buttons.
    if (!GetNode().IsInteractableSelf())
        return ButtonState::Disabled;
    return m_IsPressed ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::Show(ButtonState state)
{
    // Normal must end here: past this point whatever is not pressed gets the disabled look.
    if (!m_Look.Enter(state))
        return;

    const bool isPressed = state == ButtonState::Pressed;
    const Sprite sprite = isPressed ? m_PressedSprite : m_DisabledSprite;
    // A sprite needs an Image to show it; without either, any graphic is tinted.
    if (Image* image = GetComponent<Image>(); image && sprite)
        m_Look.Swap(*image, sprite);
    else if (Graphic* graphic = GetComponent<Graphic>())
        m_Look.Tint(*graphic, isPressed ? m_PressedTint : m_DisabledTint);
}
