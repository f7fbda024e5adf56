/*
 * Shows how long the free boosters last and calls for the gift as it opens; the claim button only
 * closes the dialog.
 */
#include "home/views/gifts/FreeLimitedTimeBoostDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/rules/RewardPropController.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(FreeLimitedTimeBoostDialog);

using Zorvane::AnalyticsManager;

void FreeLimitedTimeBoostDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_TimeText, m_ClaimBtn);
}

void FreeLimitedTimeBoostDialog::OnShow(const AnyList& /*parameters*/)
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Show_Free_Boost_UI);
    // The minutes come from the controller's own constant, so the label follows a change there.
    m_TimeText->SetText(Format("{0}min", RewardPropController::Const::BoostGiftMinutes));
    m_ClaimBtn->AddListener(this, [this] { CloseSelf(); });
    // Called on showing, so the gift does not depend on the button.
    RewardPropController::Instance().ShowBoostReward();
}
