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
        Show(State::Disabled);
    else
        Show(m_IsPressed ? State::Pressed : State::Normal);
}

void ButtonLook::OnDisable()
{
    m_IsPressed = false;
    Show(State::Normal);
}

void ButtonLook::Show(State state)
{
    if (std::exchange(m_Shown, state) == state)
        return;
    for (const auto& restore : std::exchange(m_Restore, {}))
        restore();
    if (state == State::Normal)
        return;
    for (Graphic* graphic : GetComponentsInChildren<Graphic>())
    {
        if (state == State::Pressed)
            Darken(*graphic);
        else
            TurnGrey(*graphic);
    }
}

void ButtonLook::Darken(Graphic& graphic)
{
    const Color normal = graphic.GetColor();
    const Color dark = normal * PressedTint;
    graphic.SetColor(dark);
    m_Restore.emplace_back(&graphic, [&graphic, normal, dark] {
        // A colour that the game has set in the meantime stays.
        if (graphic.GetColor().WithAlpha(dark.a) == dark)
            graphic.SetColor(normal.WithAlpha(graphic.Alpha()));
    });
}

void ButtonLook::TurnGrey(Graphic& graphic)
{
    Image* image = dynamic_cast<Image*>(&graphic);
    if (image && m_DisabledSprite && image == GetComponent<Image>())
    {
        m_Restore.emplace_back(image, [this, image, normal = image->GetSprite()] {
            if (image->GetSprite() == m_DisabledSprite)
                image->SetSprite(normal);
        });
        image->SetSprite(m_DisabledSprite);
    }
    else if (image && !image->IsGray())
    {
        m_Restore.emplace_back(image, [image] { image->SetGray(false); });
        image->SetGray(true);
    }
    else if (Text* text = dynamic_cast<Text*>(&graphic))
    {
        m_Restore.emplace_back(text,
                               [text, normal = text->Effects().m_OutlineColor] { text->SetOutlineColor(normal); });
        text->SetOutlineColor(DisabledOutline);
    }
}
