#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/StateLook.h"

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
    void Show(ButtonState state);
    void TurnGrey(Graphic& graphic);

    // Takes the place of the button's own picture, where merely draining its colour would look dull.
    Sprite m_DisabledSprite;
    bool m_IsPressed = false;
    StateLook m_Look;
};
