/*
 * Reports that it was shown and which button was pressed, then closes, and opens the shop from the
 * close callback.
 */
#include "home/views/shop/subscriptions/RemoveAdsNoticeDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(RemoveAdsNoticeDialog);

void RemoveAdsNoticeDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_GoBtn, m_CloseBtn);
}

void RemoveAdsNoticeDialog::OnFirstFrame()
{
    m_GoBtn->AddListener(this, [this] { Leave(AnalyticsEvents::Click_RemoveAds_Notice_Go); });
    m_CloseBtn->AddListener(this, [this] { Leave(AnalyticsEvents::Click_RemoveAds_Notice_Close); });
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::RemoveAds_Notice_Show);
}

// Opening the shop here rather than in Leave makes it wait until this dialog has closed, and
// serves both buttons.
void RemoveAdsNoticeDialog::OnCloseOver()
{
    UIManager::Instance().ShowUI(UIPath::ShopPanel, {false});
}

// The buttons differ only in the event they send.
void RemoveAdsNoticeDialog::Leave(std::string_view event)
{
    Zorvane::AnalyticsManager::SendEvent(event);
    CloseSelf();
}
