#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

#include <vector>

class Graphic;
class Image;

enum class ButtonState
{
    Normal,
    Pressed,
    Disabled,
};

// What has been changed in a button's graphics to show a state. Leaving the state puts it back, all but what the game
// has set anew in the meantime.
class StateLook
{
public:
    // True if the state is a new one and not the normal one, so that the caller has changes to make.
    bool Enter(ButtonState state);

    void Tint(Graphic& graphic, Color tint);
    void Swap(Image& image, Sprite sprite);
    // For a change of another kind.
    void OnLeave(const Owner* owner, Action undo);

private:
    ButtonState m_State = ButtonState::Normal;
    std::vector<Callback<void()>> m_Undo;
};
