#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class Graphic;

// The states of a button that is made of several graphics: all of it darkens while it is held, and all of it turns
// grey while its own node is not interactable.
class ButtonLook : public Component, public PointerHandler
{
public:
    PointerKind Handles() const override { return PointerKind::Press; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Bind(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    enum class State
    {
        Normal,
        Pressed,
        Disabled,
    };

    void Show(State state);
    void Darken(Graphic& graphic);
    void TurnGrey(Graphic& graphic);

    // Takes the place of the button's own picture, where merely draining its colour would look dull.
    Sprite m_DisabledSprite;
    bool m_IsPressed = false;
    State m_Shown = State::Normal;
    // These put back what the shown state has changed.
    std::vector<Callback<void()>> m_Restore;
};
