/*
 * Offers a fixed sum of coins for a rewarded video. A press on the video button hands
 * RewardedVideo a callback, and that callback credits the coins, starts their animation and closes
 * the dialog. Closing clears the ad manager's reward handler.
 */
#include "home/views/gifts/FreeCoinsDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/RewardedVideo.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(FreeCoinsDialog);

using Zorvane::AnalyticsManager;

namespace
{
// The label, the offer's reward list and the credit all read this one number, so what is promised
// is what is paid.
constexpr int VideoCoins = 35;
} // namespace

void FreeCoinsDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_VideoCoinText, m_VideoCoinBtn, m_CloseBtn);
}

void FreeCoinsDialog::OnCreate()
{
    m_VideoCoinBtn->AddListener(this, [this] { OnClickVideoCoinBtn(); });
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
}

void FreeCoinsDialog::OnShow(const AnyList& /*parameters*/)
{
    m_VideoCoinText->SetText(Format("+ {0}", VideoCoins));
    AnalyticsManager::SendEvent(AnalyticsEvents::Dialog_FreeCoin_Show);
}

void FreeCoinsDialog::OnClose(Sequence /*sequence*/)
{
    // The reward callback uses this dialog, so the handler is cleared as the dialog goes.
    Zorvane::AdManager::ClearRewardHandler();
}

void FreeCoinsDialog::OnClickVideoCoinBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_FreeCoin_Video);
    // The press itself pays nothing; the coins are added only in the callback.
    RewardedVideo::Offer(this, AdPlacement::Reward::FreeCoin, {{"Coin", VideoCoins}}, [this] {
        PlayerDataModule::Instance().AddProp(PropType::Coin, VideoCoins, ResourceType::Video,
                                             AnalyticPropCart::VideoReward, false);
        EventManager::Instance().TriggerEvent(EventName::UI_EVENT_COIN_ANIMATION);
        CloseSelf();
    });
}

void FreeCoinsDialog::OnClickCloseBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_FreeCoin_Close);
    CloseSelf();
}
