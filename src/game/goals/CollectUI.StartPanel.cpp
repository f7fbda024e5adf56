/*
 * Runs the panel in front of a level, from its drop onto the screen to the start of play.
 * ShowPanel resets the layout and lets PlayIntro bring the panel in; taps count only once that has
 * finished. A tap or a paid booster leads to PlayEnterAni, which lets ChooseBooster draw the
 * booster, announces it with UseBoost and sends the goal row into the bar through FlyIntoBar.
 * StartLevel then clears the panel away and raises ArcadeStart. m_HasBoost, m_HasEntered and
 * m_BoostPropType carry the state between these steps.
 */
#include "game/goals/CollectUI.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/UIPath.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/LimitPropObj.h"
#include "app/ui/UIManager.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"
#include "game/booster/BoostShowUI.h"
#include "game/goals/ArcadeTargetItem.h"
#include "home/rules/IAPManager.h"
#include "puzzle/rules/ArcadeCollectHistory.h"
#include "sdk/core/AnalyticsManager.h"

#include <algorithm>

namespace
{
// Where the panel's middle is, as a share of the screen's height.
constexpr float HiddenAnchor = 1.3f;
// The panel stands higher when the booster button is to slide out.
constexpr float ShownAnchor = 0.55f;
constexpr float ShownAnchorWithBoost = 0.5916667f;

constexpr float IntroDelay = 0.3f;
constexpr float DropSeconds = 0.5f;
constexpr float GuideDelay = 0.5f;
constexpr float BlinkPause = 0.5f;
constexpr float BlinkSeconds = 1;

constexpr float StripHeight = 166;
constexpr float CollapseSeconds = 0.23f;
constexpr LimitPropType StripKinds[] = {LimitPropType::BombLimit, LimitPropType::HammerLimit, LimitPropType::UndoLimit,
                                        LimitPropType::RocketLimit};

constexpr float PanelSpacing = 100;
constexpr float FlightSeconds = 0.5f;
// The height of the row's jump, for each unit that it has to rise.
constexpr float JumpShare = 200.0f / 500;
constexpr float PlatePadding = 56;

constexpr float PadScale = 0.8f;
constexpr float PadWidth = 1350;
// Between the coins and the help button, where a phone has the game's icon; four goals fit there on the narrowest
// tablet.
constexpr float PadBarY = 194;
constexpr float PadBarScale = 0.85f;

bool IsRunning(LimitPropType kind)
{
    return PlayerDataModule::Instance().GetLimitSecond(kind) > 0;
}

// Few goals are drawn larger, so that a lone one fills its band as a row of four does.
float PanelZoom(size_t slotCount)
{
    // An empty list is treated like a single goal. Four and more are drawn at their plain size.
    return slotCount <= 1 ? 1.35f : slotCount == 2 ? 1.25f : slotCount == 3 ? 1.1f : 1;
}

float BarSpacing(size_t slotCount)
{
    // These gaps are in unscaled units: the row shrinks to 0.6 in the bar, so 65 is seen as 39. A
    // single slot has no gap to widen.
    return slotCount == 2 ? 65 : slotCount == 3 ? 25 : 0;
}

std::string_view PaymentEvent(PropRemainType type)
{
    switch (type)
    {
    case PropRemainType::Num: return AnalyticsEvents::Click_EnterGame_Boost_Num;
    case PropRemainType::Free: return AnalyticsEvents::Click_EnterGame_Boost_Free;
    case PropRemainType::Ad: return AnalyticsEvents::Click_EnterGame_Boost_Video;
    case PropRemainType::Subscription_Ad: return AnalyticsEvents::Click_EnterGame_Boost_Subscription_AD;
    // None ends up here, as a level that is entered without a booster.
    default: return AnalyticsEvents::Click_EnterGame_No_Boost;
    }
}
} // namespace

void CollectUI::UsePadLayout()
{
    m_LimitRectContent->SetScale(PadScale);
    m_TapText->SetScale(PadScale);
    for (const Ref<Node>& band : {m_RectImgTop, m_RectTargetGroup, m_LimitPropGroup, m_RectImgBottom})
        band->SetWidth(PadWidth);
    m_GameParentCanvas->SetAnchoredY(PadBarY);
    m_GameParentCanvas->SetScale(PadBarScale);
}

void CollectUI::ShowPanel()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // The offer needs both: boosters may be shown to this player, and the level is entered for the
    // first time. A resumed level gets none.
    m_HasBoost = player.IsBoostCanShow() && m_History->m_IsFirstEnter;
    m_BoostShowUI->InitShow();

    m_ShowParent->SetScale(PanelZoom(m_TargetList.size()));
    // FlyIntoBar leaves the row under the bar's parent and at the bar's scale, so it is brought
    // back and its transform reset before the next intro.
    m_CollectRect->SetParent(m_ShowParent);
    m_CollectRect->ResetTransform();
    m_LayoutGroup->SetSpacing(PanelSpacing);

    GameManager::ShowBanner(false);
    // The music alternates with the level index: 0 plays bg_music_1, 1 plays bg_music_2, 2 plays
    // bg_music_1 again.
    AudioManager::Instance().PlayBackgroundMusic(player.CurrentLevelIndex() % 2 == 1 ? "bg_music_2" : "bg_music_1");

    m_LevelText->SetTerm(LanguageKey::level_1, m_History->m_ArcadeLevel.id + 1);
    m_GuideGrassText->SetTerm(LanguageKey::tips_grass, "GRASS");
    m_GuideObj->SetActive(false);
    KillTapAni();
    SetContentAnchor(HiddenAnchor);
    m_ShowTargetObj->SetActive(true);
    m_ShowTargetObj->SetAlpha(1);
    // Taps stay blocked until the end of PlayIntro, so the level can't be started from a panel
    // that is still falling.
    m_ShowTargetObj->SetInteractable(false);

    ShowLimitProps();
    PlayIntro();
}

void CollectUI::ShowLimitProps()
{
    // A badge whose time is up hides itself.
    m_DoubleRewardPropObj->Show(LimitPropType::DoubleLimit);
    // This countdown starts at once, whereas the badges of the strip wait until the panel has
    // dropped.
    if (m_DoubleRewardPropObj->IsActiveSelf())
        m_DoubleRewardPropObj->PlayCountDown();

    // The height is restored here because both the collapse and StartLevel leave it at 0.
    m_LimitPropGroup->SetHeight(StripHeight);
    m_LimitPropGroup->SetActive(std::ranges::any_of(StripKinds, IsRunning));
    // The badges are matched to StripKinds by index, so their bound order has to be the same, with
    // at least four of them; at() throws if one is missing.
    for (size_t i = 0; i < std::size(StripKinds); ++i)
        m_LimitPropObjs.at(i)->Show(StripKinds[i]);
}

void CollectUI::PropLimitCountDown()
{
    // The strip stays as long as one of its kinds still has time left. Otherwise it shrinks to
    // nothing before it is switched off, so that it closes up instead of vanishing at once.
    if (!m_LimitPropGroup->IsActive() || std::ranges::any_of(StripKinds, IsRunning))
        return;
    TweenValue(m_LimitPropGroup->Height(), 0, CollapseSeconds,
               [this](float height) { m_LimitPropGroup->SetHeight(height); })
        .Ease(m_AniCurve)
        .Then([this] { m_LimitPropGroup->SetActive(false); });
}

void CollectUI::SetContentAnchor(float y)
{
    // Both anchors get the same y, so the panel moves without being stretched in height, while in
    // width it spans its parent.
    m_LimitRectContent->SetAnchors({0, y}, {1, y});
}

bool CollectUI::IsGrassGuide() const
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // The hint belongs to the very first level alone: id 0, stage 0, and still marked as a guide
    // level.
    return m_History->m_ArcadeLevel.id == 0 && player.CurrentStageIndex() == 0 && player.IsGuideLevel(0, 0);
}

void CollectUI::PlayIntro()
{
    const float anchor = m_HasBoost ? ShownAnchorWithBoost : ShownAnchor;
    // The sequence is kept in a variable because its later steps are optional. The drop ends at
    // 0.8 s, the booster button adds 0.3 s and the grass hint 0.5 s, so taps are accepted after
    // 0.8 to 1.6 s.
    const Sequence intro =
        Animate()
            .Wait(IntroDelay)
            .Append(TweenValue(HiddenAnchor, anchor, DropSeconds, [this](float y) { SetContentAnchor(y); })
                        .Ease(Ease::OutBack))
            .Call([this] {
                for (const Ref<LimitPropObj>& badge : m_LimitPropObjs)
                    if (badge->IsActiveSelf())
                        badge->PlayCountDown();
            });
    if (m_HasBoost)
        intro.Call([this] { m_BoostShowUI->Show(); }).Wait(BoostShowUI::SlideSeconds);
    if (IsGrassGuide())
        intro.Wait(GuideDelay).Call([this] { m_GuideObj->SetActive(true); });
    intro.Then([this] {
        m_ShowTargetObj->SetInteractable(true);
        PlayTapAni();
        EventManager::Instance().TriggerEvent(EventName::UpdateStoreSort, CanvasLayer::UpDialog);
    });
}

void CollectUI::PlayTapAni()
{
    m_TapText->SetActive(true);
    m_TapText->SetAlpha(0);
    // Yoyo plays every second pass backwards: 0.5 s unseen, 1 s fading in, 1 s fading out, 0.5 s
    // unseen. Between two blinks the text is thus gone for 1 s. The loop has no end of its own, so
    // the sequence is kept for KillTapAni.
    m_TapSequence =
        Animate().Wait(BlinkPause).Append(m_TapText->FadeTo(1, BlinkSeconds)).Loops(Tween::Forever, LoopType::Yoyo);
}

void CollectUI::KillTapAni()
{
    m_TapSequence.Kill();
    m_TapText->SetActive(false);
}

void CollectUI::OnClickPlayBtn()
{
    // A booster that costs nothing comes with any tap.
    if (PlayerDataModule::Instance().IsInFreeBoostTime())
        PlayEnterAni(PropRemainType::Free);
    else if (IAPManager::Instance().IsADFreeSubscribed())
        PlayEnterAni(PropRemainType::Subscription_Ad);
    else
        PlayEnterAni(PropRemainType::None);
}

void CollectUI::OnClickBoostBtn(PropRemainType type)
{
    PlayEnterAni(type);
}

void CollectUI::OnClickGuideBtn()
{
    m_GuideObj->SetActive(false);
}

void CollectUI::OnClickInstructionsBtn()
{
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_EnterGame_Instructions);
    const PlayerDataModule& player = PlayerDataModule::Instance();
    UIManager::Instance().ShowUI(UIPath::GameplayInstructionsDialog,
                                 {player.GetGoalTypeList(player.GetArcadeStage(), player.CurrentLevelIndex())});
}

std::string_view CollectUI::ChooseBooster(PropRemainType type)
{
    // Besides naming the event to report, this draws the booster. The early returns leave
    // m_BoostPropType as it was. They go from the general to the particular: boosters not shown to
    // this player, no offer for this entry, offer not taken.
    const PlayerDataModule& player = PlayerDataModule::Instance();
    if (!player.IsBoostCanShow())
        return AnalyticsEvents::Click_EnterGame_BoostLocked;
    if (!m_HasBoost)
        return AnalyticsEvents::Click_EnterGame_Resume;

    // The button is closed whether or not a booster was taken, but only if it was offered.
    m_BoostShowUI->OnClose();
    if (type == PropRemainType::None || !player.IsBoostUnlocked())
        return AnalyticsEvents::Click_EnterGame_No_Boost;
    m_BoostPropType = player.RandomBoostPropType();
    return PaymentEvent(type);
}

void CollectUI::PlayEnterAni(PropRemainType type)
{
    // A video can end after a tap on the panel has started the level.
    if (std::exchange(m_HasEntered, true))
        return;
    // This has to come before UseBoost, since ChooseBooster sets the m_BoostPropType that the
    // event passes on.
    Zorvane::AnalyticsManager::SendEvent(ChooseBooster(type), PlayerDataModule::Instance().CurrentGameMode());
    EventManager::Instance().TriggerEvent(EventName::UseBoost, m_BoostPropType);

    m_ShowTargetObj->SetInteractable(false);
    KillTapAni();
    FlyIntoBar();
}

void CollectUI::FlyIntoBar()
{
    // The bar is raised for the flight, so that the row passes over the panel as it fades.
    // StartLevel lowers it again.
    m_GameParentCanvas->SetSortingOrder(RaisedOrder);
    // The row keeps its place on the screen while it changes parents, so the tweens below start
    // from where the player sees it and end at the bar's origin.
    m_CollectRect->SetParent(m_GameParent, KeepWorld::Yes);
    // The slots hide their counts for the flight and show them again about when the row arrives.
    for (const Ref<ArcadeTargetItem>& slot : m_TargetList)
        slot->ShowStartAni(FlightSeconds);

    const float spacing = BarSpacing(m_TargetList.size());
    // There is one gap fewer than there are slots. Three slots of width 200 with gaps of 25 make 3
    // * 225 - 25 = 650; the plate is then 650 * 0.6 + 2 * 56 = 502 wide.
    const float rowWidth =
        static_cast<float>(m_TargetList.size()) * (m_TargetItems.front()->Width() + spacing) - spacing;
    m_BarPlate->SetWidth(rowWidth * ArcadeTargetItem::BarScale + 2 * PlatePadding);

    // The distance is measured after the change of parent, because the anchored position is
    // relative to the bar only from then on. A rise of 500 gives a jump of 200.
    const float jumpHeight = std::abs(m_CollectRect->AnchoredPosition().y) * JumpShare;
    // These tweens all last 0.5 s and run side by side, so StartLevel finds the row in place, the
    // plate visible and the panel faded out.
    Animate()
        .Append(m_ShowTargetObj->FadeTo(0, FlightSeconds))
        .Join(m_BarPlate->FadeTo(1, FlightSeconds).Ease(Ease::InQuad))
        .Join(m_CollectRect->JumpTo({}, jumpHeight, 1, FlightSeconds))
        .Join(m_CollectRect->ScaleTo(ArcadeTargetItem::BarScale, FlightSeconds))
        .Join(
            TweenValue(PanelSpacing, spacing, FlightSeconds, [this](float value) { m_LayoutGroup->SetSpacing(value); }))
        .Then([this] { StartLevel(); });
}

void CollectUI::StartLevel()
{
    // The panel is parked above the screen and its strip flattened before listeners hear that the
    // level has begun.
    SetContentAnchor(HiddenAnchor);
    m_LimitPropGroup->SetHeight(0);
    m_GameParentCanvas->SetSortingOrder(BarOrder);
    m_ShowTargetObj->SetActive(false);
    // The event carries the booster again, this time for the start of play. The banner, hidden by
    // ShowPanel, returns after it.
    EventManager::Instance().TriggerEvent(EventName::ArcadeStart, m_BoostPropType);
    GameManager::ShowBanner(true);
}
