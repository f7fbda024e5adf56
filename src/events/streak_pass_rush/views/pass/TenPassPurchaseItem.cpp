/*
 * Starts the countdown while the content still waits 200 units to the right, then wakes the moon
 * and slides the content to 0; OnShow has to come before PlayOutAni, and OnHide stops the
 * countdown.
 */
#include "events/streak_pass_rush/views/pass/TenPassPurchaseItem.h"

#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TenPassPurchaseItem);

namespace
{
constexpr Vec2 WaitingPosition{200, 0};
constexpr float SlideSeconds = 0.2f;
} // namespace

void TenPassPurchaseItem::Bind(Fields& fields)
{
    TenPassEntrance::Bind(fields);
    BIND(fields, m_Content);
}

void TenPassPurchaseItem::OnShow()
{
    m_Content->SetLocalPosition(WaitingPosition);
    m_Btn->SetActive(true);
    StartCountdown();
}

void TenPassPurchaseItem::PlayOutAni()
{
    WakeMoon();
    m_Content->LocalMoveXTo(0, SlideSeconds);
}

void TenPassPurchaseItem::OnHide()
{
    m_CDText->Stop();
}
