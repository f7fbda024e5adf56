#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class Text;

// Makes the words "Terms & Conditions" and "Privacy Policy" in the label on its node open those pages.
class TextController : public Component, public PointerHandler
{
public:
    PointerKind Handles() const override { return PointerKind::Click; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnFirstFrame() override;

private:
    Ref<Text> m_TextComp;
};
