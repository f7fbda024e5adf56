#pragma once

#include "engine/scene/Component.h"
#include "services/ConsentService.h"

class Button;
class Text;

// The local consent service's notice. It lies above the game and outlasts scene changes until a button is pressed.
class PrivacyNotice : public Component
{
public:
    void Show(const ConsentService::Notice& notice, Callback<void(std::string_view button)> onEvent);

protected:
    void Bind(Fields& fields) override;

private:
    void Close(const char* button);

    Ref<Node> m_Content;
    Ref<Text> m_WelcomeText;
    Ref<Button> m_TermsBtn;
    Ref<Button> m_PrivacyBtn;
    Ref<Button> m_AcceptBtn;
    Ref<Button> m_DismissBtn;

    Callback<void(std::string_view button)> m_OnEvent;
};
