/*
 * Plays the opening of a shop gift and grants its reward once the player claims it. OnShow stores
 * the gift type, the reward and the trusted time, dresses the box and starts MoveUp, whose
 * animation leads to OpenBox and then to RaiseReward. Both buttons stay disabled until the lid has
 * landed. Either one ends in Claim, which saves the reward and the claim, sends the props flying
 * and closes the dialog.
 */
#include "home/views/shop/ShopFreeRewardDialog.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/ResourceType.h"
#include "app/localisation/LanguageController.h"
#include "app/storage/PlayerDataModule.h"
#include "app/time/TimeCenter.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/PropFlight.h"
#include "app/ui/RewardIcons.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ADFreeBadge.h"
#include "home/rules/IAPManager.h"
#include "home/views/shop/Shop.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(ShopFreeRewardDialog);

namespace
{
constexpr float PadScale = 0.85f;

constexpr float MiddleAnchor = 0.5f;
constexpr float MoveUpSeconds = 0.3f;
constexpr float BackgroundAlpha = 0.7f;

constexpr Vec2 LidLanding{460, 400};
constexpr float LidJumpHeight = 80;
constexpr float LidTilt = -45;
constexpr float LidSeconds = 0.2f;

constexpr float RewardDelaySeconds = 0.1f;
constexpr float RewardY = 240;
constexpr float RiseSeconds = 0.3f;
constexpr float GrowSeconds = 0.2f;
// The far end of the bob. It starts from RewardY, so the prize swings between 240 and 260.
constexpr float BobY = 260;
constexpr float BobSeconds = 0.6f;
} // namespace

void ShopFreeRewardDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_Background, m_Light, m_PropRect, m_PropImage, m_CountText);
    BIND(fields, m_GiftTop, m_GiftBottom, m_GiftTopSprites, m_GiftBottomSprites, m_GiftText);
    BIND(fields, m_DoubleBtn, m_DoubleText, m_RectADFree, m_ClaimBtn);
}

void ShopFreeRewardDialog::OnCreate()
{
    m_ClaimBtn->AddListener(this, [this] { Claim(false); });
    m_DoubleBtn->AddListener(this, [this] {
        Shop::EarnByVideo(this, AdPlacement::Reward::ShopFreeGiftDouble, m_RewardInfo, [this] { Claim(true); });
    });
    if (GameManager::IsPad())
        m_Content->SetScale(PadScale);
}

void ShopFreeRewardDialog::OnShow(const AnyList& parameters)
{
    m_DateTime = TimeCenter::Instance().GetServerNow();
    m_RewardType = parameters[0].As<ShopFreeRewardType>();
    m_RewardInfo = parameters[1].As<RewardInfo>();

    // A player who is free of ads has no reason to take the single gift.
    const bool isFree = m_RewardType == ShopFreeRewardType::Free;
    // The gift of type AD keeps this button for everybody: its double button is hidden below, so
    // nothing else would lead to Claim.
    m_ClaimBtn->SetActive(!isFree || !IAPManager::Instance().IsADFreeSubscribed());
    m_ClaimBtn->SetEnable(false);
    m_DoubleBtn->SetActive(isFree);
    m_DoubleBtn->SetEnable(false);
    m_DoubleText->Follow([] { return LanguageController::Instance().GetTranslate(LanguageKey::claim) + " X2"; });
    m_GiftText->SetActive(isFree);

    ShowBox();
    ShowReward();
    MoveUp();
}

void ShopFreeRewardDialog::ShowBox()
{
    // The enum value is the index into both sprite lists. The shorter list sets the limit, so the
    // lid and the bottom change together or not at all.
    const size_t look = static_cast<size_t>(m_RewardType);
    if (look >= std::min(m_GiftTopSprites.size(), m_GiftBottomSprites.size()))
        return;
    m_GiftTop->SetSprite(m_GiftTopSprites[look]);
    m_GiftBottom->SetSprite(m_GiftBottomSprites[look]);
}

void ShopFreeRewardDialog::ShowReward()
{
    m_PropImage->SetSprite(RewardIcons::Plain(m_RewardInfo.m_RewardType));
    // Comes after SetSprite, because the native size is that of the sprite just set.
    m_PropImage->SetNativeSize();
    m_CountText->SetText(Format("x {0}", m_RewardInfo.m_Count));
}

void ShopFreeRewardDialog::MoveUp()
{
    // OpenBox starts an animation of its own, and this chain does not wait for it. The content
    // arrives at 0.3 s, the lid flies until 0.5 s, and the reward starts to rise at 0.4 s, while
    // the lid is still in the air.
    Animate()
        .Append(m_Content->AnchorsTo({0, MiddleAnchor}, {1, MiddleAnchor}, MoveUpSeconds).Ease(Ease::OutBack))
        .Join(m_Background->FadeTo(BackgroundAlpha, MoveUpSeconds))
        .Call([this] { OpenBox(); })
        .Wait(RewardDelaySeconds)
        .Then([this] { RaiseReward(); });
}

void ShopFreeRewardDialog::OpenBox()
{
    Animate()
        .Append(m_GiftTop->LocalJumpTo(LidLanding, LidJumpHeight, 1, LidSeconds))
        .Join(m_GiftTop->RotateTo(LidTilt, LidSeconds))
        .Then([this] {
            // Before this point a tap could claim and close the dialog in the middle of the
            // opening.
            m_ClaimBtn->SetEnable(true);
            m_DoubleBtn->SetEnable(true);
        });
    if (m_RewardType == ShopFreeRewardType::Free)
        m_RectADFree->Show();
}

void ShopFreeRewardDialog::RaiseReward()
{
    m_Light->SetActive(true);
    // The growth ends after 0.2 s and the rise after 0.3 s. The endless bob waits for both, since
    // it moves the same Y as the rise.
    Animate()
        .Append(m_PropRect->LocalMoveYTo(RewardY, RiseSeconds).Ease(Ease::OutBack))
        .Join(m_PropRect->ScaleTo(1, GrowSeconds))
        .Then([this] { m_PropRect->LocalMoveYTo(BobY, BobSeconds).Loops(Tween::Forever, LoopType::Yoyo); });
}

void ShopFreeRewardDialog::Claim(bool isDoubled)
{
    const PropType prop = m_RewardInfo.RewardType2PropType();
    const bool isProp = prop != PropType::Coin;
    // A reward of 3 gives 3 from the claim button and 6 after the doubling video. This one number
    // goes to both the player data and the flight, so they agree.
    const int count = m_RewardInfo.m_Count * (isDoubled ? 2 : 1);
    PlayerDataModule& player = PlayerDataModule::Instance();
    player.AddProp(prop, count, ResourceType::ShopGift, AnalyticPropCart::ShopGift, isDoubled && isProp);
    // Must come before UpdateShopGiftReward is sent: ShopGiftItem answers that event by asking the
    // player data for the seconds left, and would still find the gift ready.
    player.ClaimShopGift(m_RewardType, m_DateTime);
    // The callback handed to EarnByVideo captures this dialog, so the handler is cleared before
    // the dialog closes.
    Zorvane::AdManager::ClearRewardHandler();

    EventManager& events = EventManager::Instance();
    // The flight starts where the prize is on screen, so its position is read before CloseSelf.
    PropFlight::Send(prop, m_PropImage->WorldPosition(), count, true);
    if (isProp)
        events.TriggerEvent(EventName::UpdatePropStatus);
    events.TriggerEvent(EventName::UpdateShopGiftReward, m_RewardType);
    // Only the single claim is reported here.
    if (!isDoubled)
        Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_Shop_Gift_Claim, EnumName(m_RewardType));
    CloseSelf();
}
