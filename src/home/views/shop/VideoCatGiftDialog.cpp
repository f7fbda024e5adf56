/*
 * Runs a dialog in which gift bags are opened one after another, with m_Level counting those
 * opened. OnClaimClick saves each prize at once, adds it to the totals in m_PropRewardDic and
 * shows it where its bag is. After the last bag the prompt to claim appears. Closing or destroying
 * the dialog sends the totals flying to the counters, but only once.
 */
#include "home/views/shop/VideoCatGiftDialog.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/RemoteConfigDefine.h"
#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/ObjProp.h"
#include "app/ui/PropFlight.h"
#include "app/ui/UIManager.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/TapText.h"
#include "home/rules/IAPManager.h"
#include "home/views/ShowProbabilityUI.h"
#include "home/views/shop/CatGiftItem.h"
#include "home/views/shop/Shop.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"

REGISTER_COMPONENT(VideoCatGiftDialog);

using Zorvane::AnalyticsManager;

namespace
{
constexpr LanguageKey Titles[] = {LanguageKey::gift_1, LanguageKey::gift_2, LanguageKey::gift_3};
constexpr float SwayY = 40;
constexpr float SwaySeconds = 1.8f;
constexpr float PromptSeconds = 0.3f;

// By kind of prize: the first bag's two coin prizes share a row, which has no count.
ShowProbabilityUI::Odds ShownOdds(int bagsOpened)
{
    using enum PropType;
    // These odds are written out by hand and not read from CatGiftConfig, so the two have to be
    // changed together.
    constexpr float Third = 33.3f;
    constexpr float Half = 50;
    if (bagsOpened == 0)
        return {{Undo, {Third, 1}}, {Hammer, {Third, 1}}, {Coin, {Third, 0}}};
    if (bagsOpened == 1)
        return {{Undo, {Half, 2}}, {Hammer, {Half, 2}}};
    return {{Bomb, {Third, 1}}, {Rocket, {Third, 1}}, {Boost, {Third, 2}}};
}
} // namespace

void VideoCatGiftDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_SkipADBtn, m_ClaimBtn, m_TitleText, m_ClaimText, m_GiftItems, m_RewardRect,
         m_PropPrefab);
}

void VideoCatGiftDialog::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::UpdateADFreePrivilege, this, &VideoCatGiftDialog::ShowSkipButton);
    // Claiming and closing are the same step, because the prizes have been granted already.
    m_ClaimBtn->OnClick(this, [this] { ClaimAndClose(); });
    m_CloseBtn->AddListener(this, [this] { ClaimAndClose(); });
    m_SkipADBtn->AddListener(this, [] {
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_CatGift_Reward_SkipAD);
        UIManager::Instance().ShowUI(UIPath::ADFreePrivilegeDialog);
    });
    ShowTitle();
}

void VideoCatGiftDialog::OnShow(const AnyList&)
{
    std::vector<CatGiftType> types = EnumValues<CatGiftType>();
    Random::Shuffle(types);
    // The shuffle decides which type each place gets. The remainder starts the types over when
    // there are more items than types: with three types, item 3 gets the type of item 0.
    for (size_t i = 0; i < m_GiftItems.size(); ++i)
        m_GiftItems[i]->OnShow(types[i % types.size()], static_cast<int>(i), *this);
    ShowSkipButton();
    AnalyticsManager::SendEvent(AnalyticsEvents::Show_CatGift_Video);
}

std::optional<RewardInfo> VideoCatGiftDialog::GetRandomRewardData(int level) const
{
    // The prop of the first prize goes along with the level, so the config can let it shape later
    // prizes. The result may be empty.
    return CatGiftConfig::GetRewardAfter(m_FirstProp, level);
}

void VideoCatGiftDialog::OnClaimClick(int index, const RewardInfo& reward)
{
    const PropType prop = reward.RewardType2PropType();
    // Counted up first, so from here on m_Level includes the bag just opened. Only the first prize
    // sets m_FirstProp.
    if (++m_Level == 1)
        m_FirstProp = prop;
    // Prizes of the same prop add up: 1 and then 2 make a single flight of 3. The grant below
    // takes only the new count, as the earlier ones are saved already.
    m_PropRewardDic[prop] += reward.m_Count;
    GrantReward(prop, reward.m_Count);
    ShowWonProp(index, prop, reward.m_Count);
    EventManager::Instance().TriggerEvent(EventName::CatGiftUpLevel);

    ShowTitle();
    // The level rises by one for each bag, so this is met exactly once, at the last item.
    if (m_Level == std::ssize(m_GiftItems))
        OfferClaim();
    AnalyticsManager::SendEvent(IAPManager::Instance().IsADFreeSubscribed()
                                    ? AnalyticsEvents::Click_CatGift_Reward_ADFree
                                    : AnalyticsEvents::Click_CatGift_Reward,
                                Strings::ToString(m_Level));
}

void VideoCatGiftDialog::ShowProbability(Vec2 position) const
{
    UIManager::Instance().ShowUI(UIPath::ProbabilityDialog, {ShownOdds(m_Level), position});
}

void VideoCatGiftDialog::ShowTitle()
{
    // The level picks the title of the next bag. After the third bag there is none, and the last
    // title stays.
    if (m_Level < std::ssize(Titles))
        m_TitleText->SetTerm(Titles[m_Level]);
}

void VideoCatGiftDialog::ShowSkipButton()
{
    m_SkipADBtn->SetActive(!IAPManager::Instance().IsADFreeSubscribed());
}

void VideoCatGiftDialog::ShowWonProp(int index, PropType prop, int count)
{
    ObjProp& won = Clone(*m_PropPrefab, m_RewardRect);
    won.SetActive(true);
    // This is the bag's position within its own parent, so the prize covers the bag only if
    // m_RewardRect shares that parent's local space.
    won.SetLocalPosition(m_GiftItems[index]->LocalPosition());
    won.OnShow(prop, count);
    won.LocalMoveYTo(SwayY, SwaySeconds).Ease(Ease::OutCubic).Loops(Tween::Forever, LoopType::Yoyo);
}

void VideoCatGiftDialog::OfferClaim()
{
    ShowTapText(*m_ClaimText, LanguageKey::tap_to_claim);
    m_ClaimText->SetActive(true);
    // The claim button becomes active only when the prompt has grown to full size, after 0.3 s.
    // The close button does not wait for that.
    m_ClaimText->ScaleTo(1, PromptSeconds).Then([this] { m_ClaimBtn->SetActive(true); });
}

// A prize is the player's as soon as its video has been watched, so that it is saved with that frame and no way of
// leaving the game loses it. The counters take it when it flies to them on closing.
void VideoCatGiftDialog::GrantReward(PropType prop, int count)
{
    PlayerDataModule::Instance().AddProp(prop, count, ResourceType::VideoCatGift, AnalyticPropCart::VideoReward, false);
}

// A dialog swept away with the screen under it still sends its prizes to their counters.
void VideoCatGiftDialog::OnDestroy()
{
    // When the event manager is gone, the game is shutting down and no counter is left to update.
    if (EventManager::CheckInstance())
        FlyPrizes();
}

void VideoCatGiftDialog::FlyPrizes()
{
    // The exchange returns the old value, so the first call passes and later ones stop.
    // ClaimAndClose comes first, and OnDestroy would otherwise send everything again.
    if (std::exchange(m_HasFlown, true))
        return;
    for (const auto& [prop, count] : m_PropRewardDic)
        PropFlight::Send(prop, m_RewardRect->WorldPosition(), count, false);
}

void VideoCatGiftDialog::ClaimAndClose()
{
    Zorvane::AdManager::ClearRewardHandler();
    // Comes before CloseSelf, since the flights start from the position of m_RewardRect.
    FlyPrizes();
    CloseSelf();

    // An interstitial can follow only if no prize was won, and only if the remote switch is on.
    // The switch counts as off when it has no value. The members are still read after CloseSelf,
    // so that call must not destroy the dialog at once.
    if (m_PropRewardDic.empty() &&
        Zorvane::FirebaseRemoteConfig::GetBoolValue(RemoteConfigDefine::egg_close_interstitial, false))
        GameManager::ShowInterstitial(AdPlacement::Interstitital::Cat_Close);
    AnalyticsManager::SendEvent(AnalyticsEvents::CatGift_Close, m_Level);
}
