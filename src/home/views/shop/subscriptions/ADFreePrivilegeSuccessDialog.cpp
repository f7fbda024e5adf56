/*
 * Announces the new ad-free state once the thanks have closed, then lets the base class bring the
 * counter back.
 */
#include "home/views/shop/subscriptions/ADFreePrivilegeSuccessDialog.h"

#include "app/core/EventManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ADFreePrivilegeSuccessDialog);

void ADFreePrivilegeSuccessDialog::OnCloseOver()
{
    EventManager::Instance().TriggerEvent(EventName::UpdateADFreePrivilege);
    SubscriptionSuccessDialog::OnCloseOver();
}
