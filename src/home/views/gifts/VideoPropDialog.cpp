/*
 * Offers one prop by three routes, which are coins, a video and an ad-free subscription, and all
 * of them end in Grant. OnShow stores the origin, the kind and the price before it wires the
 * buttons that use them. Grant adds the prop at once and sets m_IsReward, which OnCloseOver reads
 * to decide whether the prop flies. The origin, m_PropCart, also picks the title, labels analytics
 * and decides whether closing may bring an interstitial.
 */
#include "home/views/gifts/VideoPropDialog.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/RemoteConfigDefine.h"
#include "app/definitions/ResourceType.h"
#include "app/localisation/LanguageController.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/RewardIcons.h"
#include "app/ui/RewardedVideo.h"
#include "app/ui/UIManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ADFreeBadge.h"
#include "home/rules/IAPManager.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"

REGISTER_COMPONENT(VideoPropDialog);

using Zorvane::AnalyticsManager;

namespace
{
// Shared by the label, the video's reward list, the grant and the flight, so they agree.
constexpr int RewardNum = 1;

// What is asked, in percent of the usual price.
int PriceShare(PropType kind)
{
    switch (kind)
    {
    case PropType::Bomb:
    case PropType::Rocket: return 60;
    case PropType::Boost: return 70;
    default: return 80;
    }
}
} // namespace

void VideoPropDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_VideoBtn, m_CoinBtn, m_SkipADBtn, m_TitleText, m_PropImage, m_PropNumText, m_CoinNumText,
         m_OffText, m_RectADFree);
}

void VideoPropDialog::OnCreate()
{
    // OnClose removes this registration; the two must stay paired, as the handler runs on this
    // dialog.
    EventManager::Instance().RegisterEvent(EventName::UpdateADFreePrivilege, this,
                                           &VideoPropDialog::UpdateADFreePrivilege);
    // Wired here and not in OnShow, so that the dialog can be closed even when its parameters hold
    // no offer.
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
}

void VideoPropDialog::OnShow(const AnyList& parameters)
{
    if (!parameters.Holds<std::string, PropType>())
        return;
    m_PropCart = parameters[0].As<std::string>();
    m_PropType = parameters[1].As<PropType>();
    // Multiplies before dividing, since 60 / 100 in whole numbers would be 0. The fraction is
    // dropped: a Boost at 99 costs 69, and a Bomb at 150 costs 90.
    m_Price = IAPManager::GetPropPrice(m_PropType) * PriceShare(m_PropType) / 100;

    // Only now is there an offer to take.
    m_VideoBtn->AddListener(this, [this] { OnClickVideoBtn(); });
    m_CoinBtn->AddListener(this, [this] { OnClickCoinBtn(); });
    m_SkipADBtn->AddListener(this, [this] { OnClickSkipADBtn(); });

    m_TitleText->SetText(GetTitle());
    m_PropImage->SetSprite(RewardIcons::Of(m_PropType));
    m_PropNumText->SetText(Format("+{0}", RewardNum));
    m_CoinNumText->SetNumber(m_Price);
    m_OffText->SetText(Format("{0}%", PriceShare(m_PropType)));
    // The first display takes the same path as a later change of the privilege.
    UpdateADFreePrivilege();
    AnalyticsManager::SendEvent(AnalyticsEvents::Dialog_VideoProp_Show, m_PropCart);
}

void VideoPropDialog::OnClose(Sequence /*sequence*/)
{
    // The reward callback uses this dialog, so the handler is cleared as the dialog closes.
    Zorvane::AdManager::ClearRewardHandler();
    EventManager::Instance().RemoveEvent(EventName::UpdateADFreePrivilege, this);
}

void VideoPropDialog::OnCloseOver()
{
    // Closing without taking the offer leaves m_IsReward false, and nothing flies.
    if (m_IsReward)
        EventManager::Instance().TriggerEvent(EventName::AddPropNumAni,
                                              {m_PropType, m_PropImage->WorldPosition(), RewardNum, false});
}

std::string VideoPropDialog::GetTitle() const
{
    const LanguageController& language = LanguageController::Instance();
    if (m_PropCart == AnalyticPropCart::FailureVideoReward)
        return language.GetTranslate(LanguageKey::video_prop_title_elf);
    if (m_PropCart == AnalyticPropCart::CoinShopVideoReward)
        return language.GetTranslate(LanguageKey::video_prop_title_slime);
    if (m_PropCart == AnalyticPropCart::PairVideoReward)
        return language.GetTranslate(LanguageKey::video_prop_title_num);
    // An origin other than the three above gets this fixed text, which is not translated.
    return "Prop Gift";
}

void VideoPropDialog::UpdateADFreePrivilege()
{
    ShowADFreeUI();
    ShowSkipADUI();
}

void VideoPropDialog::ShowADFreeUI()
{
    m_RectADFree->Show();
}

void VideoPropDialog::ShowSkipADUI()
{
    // A subscriber already has what this button leads to.
    m_SkipADBtn->SetActive(!IAPManager::Instance().IsADFreeSubscribed());
}

void VideoPropDialog::OnClickCloseBtn()
{
    // Only the pair origin can bring the interstitial, and only when the remote switch is on;
    // `false` is the value asked for by default.
    if (m_PropCart == AnalyticPropCart::PairVideoReward &&
        Zorvane::FirebaseRemoteConfig::GetBoolValue(RemoteConfigDefine::egg_close_interstitial, false))
        GameManager::ShowInterstitial(AdPlacement::Interstitital::Egg_Close);
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_VideoProp_Close, m_PropCart);
    CloseSelf();
}

void VideoPropDialog::OnClickCoinBtn()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // A balance equal to the price is enough. With less, the shop opens and this dialog is not
    // closed, so the offer can still be taken afterwards.
    if (player.CoinNum() < m_Price)
    {
        UIManager::Instance().ShowUI(UIPath::ShopPanel, {true});
        AnalyticsManager::SendEvent(AnalyticsEvents::VideoProp_Coin_Not_Enough, m_PropCart);
        return;
    }
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_VideoProp_Coin, m_PropType);
    // The coins go before the prop is granted; the prop's name is passed along as what they were
    // spent on.
    player.UseProp(PropType::Coin, ResourceType::Spend, EnumName(m_PropType), m_Price);
    Grant(ResourceType::Coin);
}

void VideoPropDialog::OnClickVideoBtn()
{
    // Checked at the press and not on showing, so a player who subscribes while the dialog is open
    // gets the prop without a video.
    if (IAPManager::Instance().IsADFreeSubscribed())
    {
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_VideoProp_ADFree, m_PropType);
        Grant(ResourceType::ADFreePrivilege);
        return;
    }
    const auto rewardList = Zorvane::ValueMap().Set(EnumName(m_PropType), RewardNum);
    RewardedVideo::Offer(this, AdPlacement::Reward::BonusProp, rewardList, [this] {
        // Sent from the callback along with the grant, not at the press.
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_VideoProp_Video, m_PropType);
        Grant(ResourceType::Video);
    });
}

void VideoPropDialog::OnClickSkipADBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_VideoProp_SkipAD);
    // The dialog stays open; if the privilege changes, the event registered in OnCreate refreshes
    // the badge and this button.
    UIManager::Instance().ShowUI(UIPath::ADFreePrivilegeDialog);
}

// The counter hears of it when the prop has flown there.
void VideoPropDialog::Grant(const char* resourceType)
{
    // Has to be set before the dialog closes, because OnCloseOver reads it.
    m_IsReward = true;
    PlayerDataModule::Instance().AddProp(m_PropType, RewardNum, resourceType, m_PropCart, false);
    CloseSelf();
}
