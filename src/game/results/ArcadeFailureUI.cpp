/*
 * Shows the failure of a level and offers a way on. Show fixes the status and the revive's terms,
 * PlayOpenAni drops a tip through the screen, and SetUpPanel then fills the panel for a revive or
 * for a plain failure. The taps move m_FailStatus on, and UpdateContinueUI derives the buttons and
 * the product offer from it, so the status has to be set before that call. ShowCloseAni ends the
 * showing with ArcadeRevive or ArcadeRestart.
 */
#include "game/results/ArcadeFailureUI.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/UserStatusManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/views/carnival/LuckyDigit.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "game/ADFreeBadge.h"
#include "home/rules/IAPManager.h"
#include "home/rules/RewardPropController.h"
#include "puzzle/levels/ArcadeLevel.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(ArcadeFailureUI);

using Zorvane::AnalyticsManager;

namespace
{
// A revive costs this for each failure of the level, and once more.
constexpr int CoinsPerFailure = 90;
// The failures of one level that a video can undo.
constexpr int FreeUserVideoRevives = 3;
constexpr int OtherVideoRevives = 1;

constexpr float TipTravel = 1200;
constexpr float TipSeconds = 0.4f;
constexpr float TipPause = 1;
constexpr float PanelSeconds = 0.3f;
constexpr float PanelFadeSeconds = 0.1f;
constexpr float MendSeconds = 1.5f;
// The float divisor matters: this gives about 0.9, where a division of integers would give 0.
constexpr float MaskAlpha = 230 / 255.0f;

constexpr Vec2 LoneButtonSize{533, 160};
constexpr Vec2 PairedButtonSize{330, 160};
constexpr Vec2 PanelPosition{0, -60};
constexpr Vec2 PanelPositionOverOffer{0, 20};
constexpr float LossSpacing = 90;
constexpr auto WarningStart = "<color=#FF8A80>";
constexpr auto WarningEnd = "</color>";

bool CanReviveByVideo(int failureNum)
{
    // The count includes the present failure, so a free user may watch a video at failures 1 to 3
    // and others at the first alone. The reward controller must agree too, and a PC gets no video.
    const bool isFreeUser = UserStatusManager::Instance().GetUserStatus() == UserStatus::Free;
    return failureNum <= (isFreeUser ? FreeUserVideoRevives : OtherVideoRevives) &&
           RewardPropController::Instance().CheckCanVideoRevive() && !GameManager::IsPC();
}

template <class... Payload>
void Answer(std::string_view eventName, Payload... payload)
{
    // Takes the store back from the layer UpUI, where SetUpPanel put it, before the listeners of
    // the answer run.
    EventManager::Instance().TriggerEvent(EventName::UpdateStoreSort, CanvasLayer::UI);
    EventManager::Instance().TriggerEvent(eventName, payload...);
}
} // namespace

void ArcadeFailureUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ContentObj, m_MaskBG, m_FailureTipObj, m_FailureObj, m_EggAni, m_HeartAni);
    BIND(fields, m_TitleText, m_LevelText, m_MessageText, m_RetryBtn, m_CloseBtn);
    BIND(fields, m_ReviveBtnGroup, m_ReviveCoinBtn, m_ReviveCoinText, m_ReviveVideoBtn, m_RectADFree);
    BIND(fields, m_ReviveVipBtn, m_ExtraProductObj, m_CoinProductObj, m_ProductCoinText, m_SubscriptionObj);
    BIND(fields, m_BuyBtn, m_PriceText, m_LostUI, m_NumberContent, m_ImgNumber, m_TxtAmount);
    BIND(fields, m_WinningContent, m_TxtWinning);
}

void ArcadeFailureUI::OnFirstFrame()
{
    m_ReviveCoinBtn->AddListener(this, [this] { OnClickReviveCoinBtn(); });
    m_ReviveVideoBtn->AddListener(this, [this] { OnClickReviveVideoBtn(); });
    m_ReviveVipBtn->AddListener(this, [this] { OnClickReviveVipBtn(); });
    m_RetryBtn->AddListener(this, [this] { OnClickRetryBtn(); });
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    m_BuyBtn->AddListener(this, [this] { OnClickBuyBtn(); });

    // A subscription may be bought from this very panel. The refresh then swaps the coin and video
    // buttons for the subscriber's and removes the offer. While the panel is inactive nothing is
    // done, as it reads the subscription when it is set up.
    EventManager::Instance().RegisterEvent(EventName::IAP_EVENT_SUBSCRIPTION, this, [this] {
        if (m_FailureObj->IsActive())
            UpdateContinueUI();
    });
}

void ArcadeFailureUI::Show(const ArcadeLevel& arcadeLevel, bool canRevive, int failureNum)
{
    m_LevelText->SetTerm(LanguageKey::level_1, arcadeLevel.id + 1);
    m_FailStatus = canRevive ? FailStatus::CanRevive : FailStatus::Fail;
    // The price grows by 90 with each failure: 180 at the first, 270 at the second. The product
    // may be null, and UpdateOffer and the buy button check for that. Without a revive the old
    // values stay.
    if (canRevive)
    {
        m_NeedCoin = CoinsPerFailure * (failureNum + 1);
        m_CanUseVideo = CanReviveByVideo(failureNum);
        m_ProductData = IAPManager::Instance().GetReviveProduct(failureNum);
    }
    PlayOpenAni();
    GameManager::ShowBanner(false);
}

// The tip drops through the screen, and leaves the board in sight for a moment before the panel covers it.
void ArcadeFailureUI::PlayOpenAni()
{
    m_FailureObj->SetActive(false);
    m_FailureTipObj->SetActive(true);
    m_FailureTipObj->SetAnchoredPosition({0, TipTravel});
    // The mask starts clear and the content opaque, so that the tip is seen over an uncovered
    // board. Touches stay off until the panel is open.
    m_MaskBG->SetAlpha(0);
    m_ContentObj->SetActive(true);
    m_ContentObj->SetInteractable(false);
    m_ContentObj->SetAlpha(1);

    // A closing animation that is still running would otherwise go on to deactivate the content in
    // the middle of this showing.
    m_Transition.Kill();
    // The tip takes 0.4 + 1 + 0.4 = 1.8 seconds, and SetUpPanel runs once it has left the screen.
    // The panel then grows for 0.3 seconds while the content fades in during the first 0.1, so the
    // buttons answer after about 2.1 seconds.
    m_Transition = Animate()
                       .Append(m_FailureTipObj->MoveYTo(0, TipSeconds).Ease(Ease::OutBack))
                       .Wait(TipPause)
                       .Append(m_FailureTipObj->MoveYTo(-TipTravel, TipSeconds).Ease(Ease::InBack))
                       .Call([this] { SetUpPanel(); })
                       .Append(m_FailureObj->ScaleTo(1, PanelSeconds).Ease(Ease::OutBack))
                       .Join(m_ContentObj->FadeTo(1, PanelFadeSeconds))
                       .Then([this] {
                           m_ContentObj->SetInteractable(true);
                           m_HeartAni->SetTimeScale(1);
                       });
}

void ArcadeFailureUI::SetUpPanel()
{
    m_FailureTipObj->SetActive(false);
    // Content at alpha 0 and panel at scale 0 are the starting points of the two tweens that
    // follow in PlayOpenAni.
    m_ContentObj->SetAlpha(0);
    m_MaskBG->SetAlpha(MaskAlpha);
    m_FailureObj->SetScale(0);
    m_FailureObj->SetActive(true);
    m_EggAni->ClearTracks();
    m_HeartAni->ClearTracks();
    // The heart is held on its first frame while the panel grows; the end of PlayOpenAni lets it
    // run.
    m_HeartAni->SetTimeScale(0);
    // The coins stay in sight while they may be spent.
    EventManager::Instance().TriggerEvent(EventName::UpdateStoreSort, CanvasLayer::UpUI);

    if (m_FailStatus == FailStatus::CanRevive)
        ShowReviveUI();
    else
        ShowFailureUI();
}

void ArcadeFailureUI::ShowReviveUI()
{
    ShowHeart();
    // The status is CanRevive here, so this brings up the subscriber's button or the coin button,
    // the latter with a video beside it if one is allowed.
    UpdateContinueUI();
    m_TitleText->SetTerm(LanguageKey::revive);
    m_MessageText->SetTerm(LanguageKey::revive_message);
    m_EggAni->Loop("worry");
    m_HeartAni->Play("loop");
    m_HeartAni->QueueLoop("ache");
    SendWithMode(AnalyticsEvents::Revive_UI_Show);
}

void ArcadeFailureUI::ShowLostUI(bool hasNum, bool hasWin)
{
    // The losses take the place of the heart, and ShowHeart turns this round again.
    m_HeartAni->SetActive(false);
    m_NumberContent->SetActive(hasNum);
    m_ImgNumber->SetSprite(LuckyDigit::CurrentSprite());
    m_TxtAmount->SetNumber(PlayerDataModule::Instance().NumberCarnivalArcadeAmount());
    m_WinningContent->SetActive(hasWin);
    m_TxtWinning->SetNumber(WinningStreakManager::Instance().GetLastWinningStreakCount());
    // The gap of 90 is for two blocks side by side; a single block needs none.
    m_LostUI->SetSpacing(hasNum && hasWin ? LossSpacing : 0);
    UpdateContinueUI();

    // DeclineRevive calls this with at least one loss, so a missing carnival amount means that the
    // streak alone is at stake. The last branch is for both.
    if (!hasNum)
        m_MessageText->SetTerm(LanguageKey::fail_dream_tip);
    else if (!hasWin)
        m_MessageText->SetTerm(LanguageKey::number_carnival_lose, WarningStart, WarningEnd);
    else
        m_MessageText->SetTerm(LanguageKey::fail_number_dream_tip);
}

void ArcadeFailureUI::ShowFailureUI()
{
    // The level is given up: a video that is still on its way must not revive it.
    Zorvane::AdManager::ClearRewardHandler();
    // Giving up takes effect as this panel appears, not when the player taps retry.
    PlayerDataModule::Instance().GameRestart();
    RewardPropController::Instance().GameFailure();

    // Set before UpdateContinueUI, which swaps the revive buttons for the retry button on this
    // status. DeclineRevive and SetUpPanel can come here without having set it themselves.
    m_FailStatus = FailStatus::Fail;
    ShowHeart();
    UpdateContinueUI();
    m_TitleText->SetTerm(LanguageKey::you_lost);
    m_MessageText->SetTerm(LanguageKey::lost_message);
    m_EggAni->Loop("sad");
    m_HeartAni->Play("lost");
    m_HeartAni->QueueLoop("broken");
    SendWithMode(AnalyticsEvents::Fail_UI_Show);
}

void ArcadeFailureUI::ShowHeart()
{
    m_HeartAni->SetActive(true);
    m_NumberContent->SetActive(false);
    m_WinningContent->SetActive(false);
}

void ArcadeFailureUI::UpdateContinueUI()
{
    // Read anew at each refresh, because a subscription can begin while the panel is open.
    // UpdateOffer uses the result, so it has to come after this line.
    m_IsVip = IAPManager::Instance().IsSubscribed();
    const bool isLost = m_FailStatus == FailStatus::Fail;
    // A failed level shows retry alone. Otherwise a subscriber gets the one free button, and other
    // players get coins and perhaps a video.
    const bool hasCoinBtn = !isLost && !m_IsVip;
    const bool hasVideoBtn = hasCoinBtn && m_CanUseVideo;

    m_RetryBtn->SetActive(isLost);
    m_ReviveVipBtn->SetActive(!isLost && m_IsVip);
    m_ReviveCoinBtn->SetActive(hasCoinBtn);
    m_ReviveCoinText->SetNumber(m_NeedCoin);
    m_ReviveVideoBtn->SetActive(hasVideoBtn);
    // Two buttons share the row at a width of 330, while a lone one gets 533.
    m_ReviveBtnGroup->SetCellSize(hasVideoBtn ? PairedButtonSize : LoneButtonSize);
    if (hasVideoBtn)
        ShowADFreeUI();
    UpdateOffer();
}

// For an ad-free subscriber, once: the badge knocks the video's icon away.
void ArcadeFailureUI::ShowADFreeUI()
{
    m_RectADFree->Show();
}

void ArcadeFailureUI::UpdateOffer()
{
    // The offer does not depend on the status, so it stays beside the retry button on a failed
    // level as well.
    const bool hasOffer = !m_IsVip && m_ProductData;
    // The panel moves up by 80, from -60 to 20, to make room for the offer below it.
    m_FailureObj->SetAnchoredPosition(hasOffer ? PanelPositionOverOffer : PanelPosition);
    m_ExtraProductObj->SetActive(hasOffer);
    if (!hasOffer)
        return;

    const bool isSubscription = m_ProductData->m_Type == ProductType::Subscription;
    m_SubscriptionObj->SetActive(isSubscription);
    m_CoinProductObj->SetActive(!isSubscription);
    // A subscription is advertised with a free trial in place of a price, and has no coins to
    // show.
    if (isSubscription)
    {
        AnalyticsManager::SendEvent(AnalyticsEvents::Show_Subscription_Revive);
        m_PriceText->SetTerm(LanguageKey::try_free);
        return;
    }
    m_ProductCoinText->SetNumber(m_ProductData->m_CoinNum);
    m_PriceText->SetText(m_ProductData->LocalizedPrice());
}

void ArcadeFailureUI::ShowCloseAni(bool isRevive)
{
    PlayerDataModule::Instance().ResetArcadeGameLimitProp();
    // Turned off at once, so that a second tap cannot give another answer while the panel closes.
    m_ContentObj->SetInteractable(false);

    // A revive waits 1.5 seconds for the heart to mend and then fades for 0.3, so ArcadeRevive is
    // raised after about 1.8 seconds, with the content already inactive. A restart skips the wait.
    m_Transition = Animate()
                       .Wait(isRevive ? MendSeconds : 0)
                       .Append(m_ContentObj->FadeTo(0, PanelSeconds))
                       .Join(m_FailureObj->ScaleTo(0, PanelSeconds).Ease(Ease::InBack))
                       .Then([this, isRevive] {
                           m_RectADFree->Hide();
                           m_ContentObj->SetActive(false);
                           if (isRevive)
                               Answer(EventName::ArcadeRevive);
                       });

    // These animations fill the wait at the head of the sequence above. ShowHeart is needed
    // because the revive may come from the notice of losses, where the heart is hidden.
    if (isRevive)
    {
        ShowHeart();
        m_HeartAni->Play("continoe");
        m_EggAni->Loop("cheer");
        return;
    }
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Fail_Retry);
    // Unlike a revive, the restart is raised right away, while the panel is still fading out.
    Answer(EventName::ArcadeRestart, EnterType::Home);
}

void ArcadeFailureUI::SendWithMode(std::string_view eventName)
{
    AnalyticsManager::SendEvent(eventName, PlayerDataModule::Instance().CurrentGameMode());
}
