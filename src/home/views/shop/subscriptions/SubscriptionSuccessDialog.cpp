/*
 * Shows the thanks with a line that starts to blink once the dialog has opened, and closes on a
 * tap. When it has closed, it asks for the counter to be shown again; derived dialogs add their
 * own step there.
 */
#include "home/views/shop/subscriptions/SubscriptionSuccessDialog.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/TapText.h"

REGISTER_COMPONENT(SubscriptionSuccessDialog);

namespace
{
constexpr float BlinkPauseSeconds = 0.5f;
constexpr float BlinkSeconds = 1;
} // namespace

void SubscriptionSuccessDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_TapText, m_TapTerm);
}

void SubscriptionSuccessDialog::OnShow(const AnyList&)
{
    m_CloseBtn->OnClick(this, [this] { Dismiss(); });
    // Hidden at first, so that the blinking can start by fading in.
    m_TapText->SetAlpha(0);
    ShowTapText(*m_TapText, m_TapTerm);
}

void SubscriptionSuccessDialog::OnShowOver()
{
    // Half a second of waiting and one second of fading in, then the same backwards, until Dismiss
    // kills it.
    m_TapSequence = Animate()
                        .Wait(BlinkPauseSeconds)
                        .Append(m_TapText->FadeTo(1, BlinkSeconds))
                        .Loops(Tween::Forever, LoopType::Yoyo);
}

void SubscriptionSuccessDialog::OnCloseOver()
{
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, true);
}

void SubscriptionSuccessDialog::Dismiss()
{
    AudioManager::Instance().PlayAudioEffect(AudioManager::ClickSound);
    // First, since closing ends an opening that is still under way, and that starts the blinking.
    CloseSelf();
    // Killed before the alpha is set, or the blinking would overwrite it and the text could vanish
    // during the closing.
    m_TapSequence.Kill();
    m_TapText->SetAlpha(1);
}
