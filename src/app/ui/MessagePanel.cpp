/*
 * Plays a message as one sequence: down from above, a stay, up again, then the node is switched
 * off. A full run takes 0.2 + 2.3 + 0.3 + 0.1 = 2.9 s.
 */
#include "app/ui/MessagePanel.h"

#include "app/localisation/LanguageExtensionMethod.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(MessagePanel);

namespace
{
constexpr float HiddenY = 300;
constexpr float ShownY = -20;
constexpr float EnterSeconds = 0.2f;
constexpr float StaySeconds = 2.3f;
constexpr float LeaveSeconds = 0.3f;
constexpr float PauseSeconds = 0.1f;
} // namespace

void MessagePanel::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Content, m_MessageText);
}

void MessagePanel::Show(std::string_view message, bool multiLanguage)
{
    // Otherwise the closing step of the old sequence would hide the new message early.
    m_Sequence.Kill();
    if (multiLanguage)
        LanguageExtensionMethod::SetLanguageText(m_MessageText, message, false);
    else
        m_MessageText->SetText(message);

    // A sequence killed midway leaves the content where it was, so each message starts from above.
    m_Content->SetAnchoredPosition({0, HiddenY});
    SetActive(true);
    m_Sequence = Animate()
                     .Append(m_Content->MoveYTo(ShownY, EnterSeconds))
                     .Wait(StaySeconds)
                     .Append(m_Content->MoveYTo(HiddenY, LeaveSeconds))
                     .Wait(PauseSeconds)
                     .Then([this] { SetActive(false); });
}

void MessagePanel::Hide()
{
    m_Sequence.Kill();
    SetActive(false);
}
