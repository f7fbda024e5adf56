/*
 * Shows the notice, reports which button closed it and then removes itself. Show must come first,
 * as it stores the callback that Close calls. The two link buttons open a page and leave the
 * notice up, without an event.
 */
#include "services/PrivacyNotice.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/Browser.h"

REGISTER_COMPONENT(PrivacyNotice);

namespace
{
constexpr float OpenSeconds = 0.3f;
constexpr float CloseSeconds = 0.15f;
constexpr float ShrunkScale = 0.8f;
} // namespace

void PrivacyNotice::Bind(Fields& fields)
{
    BIND(fields, m_Content, m_WelcomeText, m_TermsBtn, m_PrivacyBtn, m_AcceptBtn, m_DismissBtn);
}

void PrivacyNotice::Show(const ConsentService::Notice& notice, Callback<void(std::string_view button)> onEvent)
{
    m_OnEvent = std::move(onEvent);
    m_WelcomeText->SetTerm("privacy_notice_welcome", notice.m_AppName);
    // The address is copied into the handler because the notice is only borrowed for this call and
    // the click comes later.
    m_TermsBtn->OnClick(this, [address = notice.m_TermsUrl] { Provided<Browser>().Open(address); });
    m_PrivacyBtn->OnClick(this, [address = notice.m_PrivacyUrl] { Provided<Browser>().Open(address); });
    m_AcceptBtn->OnClick(this, [this] { Close(ConsentService::PositiveButton); });
    m_DismissBtn->OnClick(this, [this] { Close(ConsentService::NegativeButton); });

    SetAlpha(0);
    m_Content->SetScale(ShrunkScale);
    Animate().Append(FadeTo(1, CloseSeconds)).Join(m_Content->ScaleTo(1, OpenSeconds).Ease(Ease::OutBack));
}

void PrivacyNotice::Close(const char* button)
{
    // Turned off before the event goes out, so that a second press during the fade does not report
    // again.
    m_Content->SetInteractable(false);
    m_OnEvent(button);
    Animate().Append(FadeTo(0, CloseSeconds)).Join(m_Content->ScaleTo(ShrunkScale, CloseSeconds)).Then([this] {
        DestroyNode();
    });
}
