/*
 * Changes graphics for a button state and records an undo with each change. Enter runs the undos
 * of the state being left, so a caller makes its changes after Enter, or they would be undone at
 * once.
 */
#include "engine/ui/StateLook.h"

#include "engine/ui/Image.h"

bool StateLook::Enter(ButtonState state)
{
    if (std::exchange(m_State, state) == state)
        return false;
    for (const auto& undo : std::exchange(m_Undo, {}))
        undo();
    return state != ButtonState::Normal;
}

void StateLook::Tint(Graphic& graphic, Color tint)
{
    const Color normal = graphic.GetColor();
    // The tint's own alpha is left out.
    const Color tinted = normal * tint.WithAlpha(1);
    graphic.SetColor(tinted);
    OnLeave(&graphic, [&graphic, normal, tinted] {
        // Compared without the present alpha, which is kept, so a fade in the meantime survives.
        if (graphic.GetColor().WithAlpha(tinted.a) == tinted)
            graphic.SetColor(normal.WithAlpha(graphic.Alpha()));
    });
}

void StateLook::Swap(Image& image, Sprite sprite)
{
    // The capture must take the old sprite before SetSprite below replaces it.
    OnLeave(&image, [&image, normal = image.GetSprite(), sprite] {
        if (image.GetSprite() == sprite)
            image.SetSprite(normal);
    });
    image.SetSprite(sprite);
}

void StateLook::OnLeave(const Owner* owner, Action undo)
{
    m_Undo.emplace_back(owner, std::move(undo));
}
