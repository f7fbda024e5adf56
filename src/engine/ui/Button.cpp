#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Button);

namespace
{
// Each of these gives what undoes it, which leaves alone whatever the game has set in the meantime.

Callback<void()> Tint(Graphic& graphic, Color tint)
{
    const Color normal = graphic.GetColor();
    const Color tinted = normal * tint.WithAlpha(1);
    graphic.SetColor(tinted);
    return {&graphic, [&graphic, normal, tinted] {
                if (graphic.GetColor().WithAlpha(tinted.a) == tinted)
                    graphic.SetColor(normal.WithAlpha(graphic.Alpha()));
            }};
}

Callback<void()> Swap(Image& image, Sprite sprite)
{
    const Sprite normal = image.GetSprite();
    image.SetSprite(sprite);
    return {&image, [&image, normal, sprite] {
                if (image.GetSprite() == sprite)
                    image.SetSprite(normal);
            }};
}
} // namespace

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
        Show(State::Normal);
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
    m_IsPressed = false;
    Show(State::Normal);
}

Button::State Button::CurrentState() const
{
    if (!m_HasFeedback)
        return State::Normal;
    // A group above is switched off while a dialog closes, and that should not grey its buttons.
    if (!GetNode().IsInteractableSelf())
        return State::Disabled;
    return m_IsPressed ? State::Pressed : State::Normal;
}

void Button::Show(State state)
{
    if (std::exchange(m_Shown, state) == state)
        return;
    std::exchange(m_Restore, nullptr)();
    if (state == State::Normal)
        return;

    const bool isPressed = state == State::Pressed;
    const Sprite sprite = isPressed ? m_PressedSprite : m_DisabledSprite;
    if (Image* image = GetComponent<Image>(); image && sprite)
        m_Restore = Swap(*image, sprite);
    else if (Graphic* graphic = GetComponent<Graphic>())
        m_Restore = Tint(*graphic, isPressed ? m_PressedTint : m_DisabledTint);
}
