/*
 * Chooses the look of a button afresh in each late update, from its node's interactable flag and
 * from whether it is held. Pointer events merely record the press. Show applies a look to all the
 * graphics below the button, and m_Look keeps what is needed to put the earlier one back.
 */
#include "app/ui/ButtonLook.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ButtonLook);

namespace
{
constexpr Color PressedTint = Color::FromRgb(0xDCD6EC);
constexpr Color DisabledOutline = Color::FromRgb(0x4F4873);
} // namespace

void ButtonLook::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("disabled-sprite", m_DisabledSprite);
}

void ButtonLook::OnPointerDown(const PointerEvent&)
{
    const Button* button = GetComponent<Button>();
    // Without a Button beside it, every press counts.
    m_IsPressed = !button || button->IsEnabled();
}

void ButtonLook::OnPointerUp(const PointerEvent&)
{
    m_IsPressed = false;
    // At once, so that whoever answers the click finds the button's own colours.
    OnLateUpdate();
}

void ButtonLook::OnLateUpdate()
{
    if (!GetNode().IsInteractableSelf())
        Show(ButtonState::Disabled);
    else
        Show(m_IsPressed ? ButtonState::Pressed : ButtonState::Normal);
}

void ButtonLook::OnDisable()
{
    // Otherwise a button hidden while held would come back looking pressed.
    m_IsPressed = false;
    Show(ButtonState::Normal);
}

void ButtonLook::Show(ButtonState state)
{
    // Enter must give false for Normal as well, since the loop below would turn the graphics grey
    // for any state but Pressed.
    if (!m_Look.Enter(state))
        return;
    for (Graphic* graphic : GetComponentsInChildren<Graphic>())
    {
        if (state == ButtonState::Pressed)
            m_Look.Tint(*graphic, PressedTint);
        else
            TurnGrey(*graphic);
    }
}

void ButtonLook::TurnGrey(Graphic& graphic)
{
    Image* image = dynamic_cast<Image*>(&graphic);
    // Only the picture on the button's own node is swapped; those of its children lose their
    // colour instead.
    if (image && m_DisabledSprite && image == GetComponent<Image>())
    {
        m_Look.Swap(*image, m_DisabledSprite);
    }
    else if (image && !image->IsGray())
    {
        // Registered only for an image that was not grey before, so one that is grey for its own
        // reasons stays so afterwards.
        m_Look.OnLeave(image, [image] { image->SetGray(false); });
        image->SetGray(true);
    }
    else if (Text* text = dynamic_cast<Text*>(&graphic))
    {
        // The outline is captured before it is changed, or the dark colour would be restored as
        // the normal one.
        m_Look.OnLeave(text, [text, normal = text->Effects().m_OutlineColor] { text->SetOutlineColor(normal); });
        text->SetOutlineColor(DisabledOutline);
    }
}
