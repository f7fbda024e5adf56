/*
 * Slides in a panel that offers a booster at the start of a level, and works out how the player
 * would pay for it. UpdateBoosterUI stores that answer in m_PropRemainType, and the badges, the
 * label, the countdown and the click all follow the stored value. A click either explains the
 * lock, spends a boost, plays a video or takes the booster outright. Each successful way ends in
 * TakeBooster, which passes the kind of payment on.
 */
#include "game/booster/BoostShowUI.h"

#include "app/core/EventManager.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/ResourceType.h"
#include "app/localisation/LanguageController.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/RewardedVideo.h"
#include "app/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "sdk/ads/AdManager.h"

REGISTER_COMPONENT(BoostShowUI);

namespace
{
constexpr Vec2 ParkedPosition{0, 180};
constexpr Vec2 ShownPosition{0, -120};
constexpr auto SpendPlace = "EnterGame";

PropRemainType CurrentPayment()
{
    // The order decides what is used up: a player with 3 boosts who is in free time gets Free, and
    // keeps all 3. The ad comes last, for an unlocked player with nothing else.
    const PlayerDataModule& player = PlayerDataModule::Instance();
    if (!player.IsBoostUnlocked())
        return PropRemainType::None;
    if (IAPManager::Instance().IsADFreeSubscribed())
        return PropRemainType::Subscription_Ad;
    if (player.IsInFreeBoostTime())
        return PropRemainType::Free;
    return player.BoostNum() > 0 ? PropRemainType::Num : PropRemainType::Ad;
}

int64_t FreeSecondsLeft()
{
    // Reads the clock at each call, so the countdown label can ask again; parts of a second are
    // dropped.
    return static_cast<int64_t>((PlayerDataModule::Instance().BoostFreeEndTime() - Clock::Now()).TotalSeconds());
}
} // namespace

void BoostShowUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Obj, m_BoosterBtn, m_BoosterText, m_LockedObj, m_NumObj, m_NumText, m_AdObj, m_InfiniteObj,
         m_CountDownText, m_RectADFree);
}

void BoostShowUI::OnCreate()
{
    m_BoosterBtn->AddListener(this, [this] { OnClickBoosterBtn(); });
    EventManager::Instance().RegisterEvent(EventName::UpdateBoostUI, this, [this] {
        // A hidden panel can ignore the event, since Show refreshes it anyway.
        if (m_Obj->IsActive())
            UpdateBoosterUI();
    });
}

void BoostShowUI::OnDisable()
{
    m_CountDownText->Stop();
    // The callback given by WatchVideo captures this panel, so no reward handler is left behind
    // once it is disabled.
    Zorvane::AdManager::ClearRewardHandler();
}

void BoostShowUI::InitShow()
{
    Hide();
    // A slide still running would pull the panel from its parked position and then enable the
    // button.
    m_Obj->KillTweens();
    m_Obj->SetAnchoredPosition(ParkedPosition);
    m_BoosterBtn->SetEnable(false);
}

void BoostShowUI::Show()
{
    InitShow();
    m_Obj->SetActive(true);
    UpdateBoosterUI();
    // Taps count only once the panel has arrived.
    m_Obj->MoveTo(ShownPosition, SlideSeconds).Then([this] { m_BoosterBtn->SetEnable(true); });
}

void BoostShowUI::Hide()
{
    m_Obj->SetActive(false);
}

void BoostShowUI::OnClose()
{
    m_RectADFree->SetActive(false);
}

void BoostShowUI::UpdateBoosterUI()
{
    m_PropRemainType = CurrentPayment();
    // At most one of these five is on, as each tests for a different value.
    m_LockedObj->SetActive(m_PropRemainType == PropRemainType::None);
    m_NumObj->SetActive(m_PropRemainType == PropRemainType::Num);
    m_InfiniteObj->SetActive(m_PropRemainType == PropRemainType::Free);
    m_AdObj->SetActive(m_PropRemainType == PropRemainType::Ad);
    m_RectADFree->SetActive(m_PropRemainType == PropRemainType::Subscription_Ad);

    ShowLabel();
    m_NumText->SetNumber(PlayerDataModule::Instance().BoostNum());
    if (m_PropRemainType == PropRemainType::Free)
        m_CountDownText->Run(this, FreeSecondsLeft);
    else
        m_CountDownText->Stop();
}

void BoostShowUI::ShowLabel()
{
    switch (m_PropRemainType)
    {
    case PropRemainType::None: return m_BoosterText->SetTerm(LanguageKey::unlock_level_1, GameDefine::BoostUnlockLevel);
    case PropRemainType::Num: return m_BoosterText->SetTerm(LanguageKey::start_boost);
    case PropRemainType::Ad: return m_BoosterText->SetTerm(LanguageKey::start_boost_free);
    case PropRemainType::Free:
    case PropRemainType::Subscription_Ad: return m_BoosterText->SetTerm(LanguageKey::unlimited_enabled);
    }
}

void BoostShowUI::OnClickBoosterBtn()
{
    switch (m_PropRemainType)
    {
    case PropRemainType::None:
        return UIManager::Instance().ShowMessage(Format(
            LanguageController::Instance().GetTranslate(LanguageKey::unlock_level_2), GameDefine::BoostUnlockLevel));
    case PropRemainType::Num:
        // The only case that takes a boost from the player's stock, and it does so before the
        // booster is handed over.
        PlayerDataModule::Instance().UseProp(PropType::Boost, ResourceType::Spend, SpendPlace);
        return TakeBooster();
    case PropRemainType::Ad: return WatchVideo();
    case PropRemainType::Free:
    case PropRemainType::Subscription_Ad: return TakeBooster();
    }
}

void BoostShowUI::WatchVideo()
{
    // TakeBooster is passed as the callback here, so the button stays enabled until it runs.
    RewardedVideo::Offer(this, AdPlacement::Reward::Boost_EnterGame, {{std::string(EnumName(PropType::Boost)), 1}},
                         [this] { TakeBooster(); });
}

void BoostShowUI::TakeBooster()
{
    // Disabled before the action runs, so that a second tap cannot pay again; the next Show
    // enables it once more.
    m_BoosterBtn->SetEnable(false);
    m_ClickAction(m_PropRemainType);
}
