/*
 * Names the season and records it as started as soon as the dialog shows, before the player
 * confirms. Closing flies the content to the target, and the event for the season animation
 * follows only when that flight is over.
 */
#include "events/streak_pass_rush/views/pass/TenPassStartDialog.h"

#include "app/core/EventManager.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TenPassStartDialog);

namespace
{
constexpr float FlightSeconds = 0.5f;
constexpr float LandedScale = 0.05f;
} // namespace

void TenPassStartDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_Backdrop, m_TargetRect, m_SeasonText, m_ConfirmBtn);
}

void TenPassStartDialog::OnShow(const AnyList& /*parameters*/)
{
    m_SeasonText->SetTerm(LanguageKey::season, PlayerDataModule::Instance().TenPassSeason());
    PlayerDataModule::Instance().SetTenPassCurrentIsStart(true);
    m_ConfirmBtn->AddListener(this, [this] { CloseSelf(); });
}

Sequence TenPassStartDialog::AnimateClosing()
{
    // All three tweens run side by side for 0.5 seconds. InCubic starts slowly: after 0.25 seconds
    // the content has covered only an eighth of the way, 0.5 cubed.
    return Animate()
        .Append(m_Content->WorldMoveTo(m_TargetRect->WorldPosition(), FlightSeconds).Ease(Ease::InCubic))
        .Join(m_Content->ScaleTo(LandedScale, FlightSeconds).Ease(Ease::InCubic))
        .Join(m_Backdrop->FadeTo(0, FlightSeconds));
}

void TenPassStartDialog::OnCloseOver()
{
    EventManager::Instance().TriggerEvent(EventName::TENPASS_START_SEASON_ANI);
}
