/*
 * Blinks the tap-to-continue text until a click closes the dialog.
 */
#include "events/streak_pass_rush/views/pass/TenPassSuccessDialog.h"

#include "app/localisation/LanguageKey.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/TapText.h"

REGISTER_COMPONENT(TenPassSuccessDialog);

namespace
{
constexpr float BlinkSeconds = 1;
}

void TenPassSuccessDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_ContinueBtn, m_TapToContinue);
}

void TenPassSuccessDialog::OnShow(const AnyList& /*parameters*/)
{
    ShowTapText(*m_TapToContinue, LanguageKey::tap_to_continue);
    // Yoyo plays the wait and the fade backwards too, so a round takes 4 seconds: 1 shown, 1
    // fading out, 1 fading in, 1 shown. It would go on forever, hence the Kill in the click
    // handler.
    const Sequence blinking = Animate()
                                  .Wait(BlinkSeconds)
                                  .Append(m_TapToContinue->FadeTo(0, BlinkSeconds))
                                  .Loops(Tween::Forever, LoopType::Yoyo);
    m_ContinueBtn->OnClick(this, [this, blinking] {
        CloseSelf();
        blinking.Kill();
    });
}
