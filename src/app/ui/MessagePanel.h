#pragma once

#include "engine/scene/Component.h"

class Text;

// The toast: a short message that drops in from the top of the screen and leaves again.
class MessagePanel : public Component
{
public:
    // Replaces the running message. `multiLanguage` is for a translated text, which may read from right to left.
    void Show(std::string_view message, bool multiLanguage);
    void Hide();

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Content;
    Ref<Text> m_MessageText;
    Tween m_Sequence;
};
