/*
 * Replays, as one animated step, how a level's digits fill a tiered bar after the gain has already
 * been stored. Prepare must come first: it notes the old total and the gain, then banks the gain,
 * so the animation works from those noted values and stores nothing itself.
 * PlayeNumberCarnivalAnim drops the digits and fades the bar in, then PlayTiers chains a fill and
 * a reward for each tier passed. FadeOut closes the step and disables the button.
 */
#include "game/results/CarnivalProgress.h"

#include "app/audio/AudioManager.h"
#include "app/core/VibrateUtil.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/PropRewardAni.h"
#include "app/ui/UIManager.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "events/collection_offers/rules/carnival/NumberCarnival.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"
#include "events/collection_offers/views/carnival/CarnivalRewardView.h"
#include "events/collection_offers/views/carnival/NumberCarnivalCollectAni.h"
#include "events/collection_offers/views/carnival/NumberCarnivalDialogData.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(CarnivalProgress);

namespace
{
constexpr float FadeInSeconds = 0.2f;
constexpr float FadeOutSeconds = 0.3f;
constexpr float IdleSeconds = 0.8f;

constexpr float DropDelay = 0.6f;
// From the end of the fade-in until the first digits have landed.
constexpr float LandingPause = 0.9f;
constexpr float DoubleLandingPause = 1.4f;
// The counter slides in, and its digits fall, in this time.
constexpr float CounterSeconds = 0.3f + 0.6f;
constexpr float DigitInterval = 0.05f;

constexpr float FillSeconds = 0.6f;
constexpr float CountSeconds = 1;
constexpr float RewardScale = 0.8f;
constexpr float RewardLeaveSeconds = 0.25f;
constexpr float RewardEnterSeconds = 0.35f;
constexpr float CompletePause = 2;
constexpr float PopDelay = 0.1f;
constexpr float PopPause = 0.2f;
constexpr Vec2 PopSpread{50, 50};
constexpr int VibrationMilliseconds = 30;
} // namespace

void CarnivalProgress::Bind(Fields& fields)
{
    CarnivalBar::Bind(fields);
    BIND(fields, m_NumberProgressBtn, m_NumberBgAni, m_ProgressRewardParticle, m_RectNumberRewardParent,
         m_NumberCarnivalAni, m_CounterStand);
}

void CarnivalProgress::OnCreate()
{
    m_NumberProgressBtn->AddListener(this, [this] { OnBtnNumberProgressClick(); });
}

void CarnivalProgress::Prepare()
{
    SetAlpha(0);
    m_NumberProgressEnable = false;
    // The last tier's reward leaves the group faded out at full size with its particles on, as
    // PlayNextTier doesn't follow it, so these are put back here.
    m_ProgressRewardGroup->SetAlpha(1);
    m_ProgressRewardGroup->SetScale(RewardScale);
    m_ProgressRewardParticle->SetActive(false);

    SetActive(PlayerDataModule::Instance().IsNumberCarnivalTurnOn());
    if (!IsOn())
        return;
    // The old total has to be read before the gain is banked below, or the bar would start from
    // the new one.
    InitNumberCarnivalUI();
    const PlayerDataModule& player = PlayerDataModule::Instance();
    m_PendingAmount = player.NumberCarnivalArcadeAmount();
    m_IsDoubleReward = player.IsDoubleBuff();
    m_ArcadeAmount = NumberCarnival::AmountToBank();
    SaveNumberCarnivalDatas(m_ArcadeAmount);
}

void CarnivalProgress::InitNumberCarnivalUI()
{
    m_CurAmount = PlayerDataModule::Instance().NumberCarnivalAmount();
    Show(NumberCarnivalDialogData::Current());
}

void CarnivalProgress::OnBtnNumberProgressClick()
{
    // A tap is reported even when the panel stays shut. The panel opens from the end of the
    // fade-in to the end of the fade-out.
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_NumberCarnival_Complete_Progress);
    if (m_NumberProgressEnable)
        UIManager::Instance().ShowUI(UIPath::NumberCarnivalPanel);
}

Sequence CarnivalProgress::FadeIn()
{
    return Animate().Append(FadeTo(1, FadeInSeconds)).Call([this] { m_NumberProgressEnable = true; });
}

Sequence CarnivalProgress::FadeOut()
{
    return Animate().Append(FadeTo(0, FadeOutSeconds)).Call([this] { m_NumberProgressEnable = false; });
}

Sequence CarnivalProgress::PlayeNumberCarnivalAnim()
{
    if (m_ArcadeAmount == 0)
        return FadeIn().Wait(IdleSeconds);

    // The tiers start to fill 0.6 + 0.2 + 0.9 = 1.7 seconds into the step, or 2.2 under the double
    // reward. PlayTiers itself runs while this chain is being built, so it relies on values that
    // Prepare has set.
    return Animate()
        .Wait(DropDelay)
        .Call([this] { DropNumbers(); })
        .Append(FadeIn())
        .Wait(m_IsDoubleReward ? DoubleLandingPause : LandingPause)
        .Append(PlayTiers(m_ArcadeAmount));
}

void CarnivalProgress::DropNumbers()
{
    m_NumberCarnivalAni->StandAt(m_CounterStand->WorldPosition().y);
    m_NumberCarnivalAni->OnPlayCollectNumberAni(m_ImgNum->WorldPosition(), m_PendingAmount, m_IsDoubleReward);
    PlayNumberProgressAni();
}

void CarnivalProgress::SaveNumberCarnivalDatas(int arcadeAmount)
{
    NumberCarnival::Bank(arcadeAmount);
}

void CarnivalProgress::PlayNumberProgressAni()
{
    // Runs beside the step and doesn't lengthen it. The background pulses once per digit: three
    // digits give pulses at 0, 0.05 and 0.1 seconds after the wait.
    const Sequence pulses = Animate().Wait(m_NumberCarnivalAni->StayTime() + CounterSeconds);
    for (int i = 0; i < m_NumberCarnivalAni->NumberCount(); ++i)
        pulses.Call([this] { m_NumberBgAni->Play("animation", 1); }).Wait(DigitInterval);
}

Sequence CarnivalProgress::PlayTiers(int arcadeAmount)
{
    Sequence steps = Animate();
    int from = 0;
    int level = NumberCarnivalConfig::GetNumberCarnivalLevel(m_CurAmount, from);
    // With 4 of 10 filled and 9 to add, 6 fill the tier and pay its reward, and the other 3 run
    // from 0 in the next one. An exact fill also moves on: the new tier shows empty and the loop
    // ends with rest at 0. Past the last tier, what is left of rest isn't shown.
    for (int rest = arcadeAmount; rest > 0; from = 0)
    {
        const NumberCarnivalData& tier = NumberCarnivalConfig::GetLevelData(level);
        if (rest < tier.Num - from)
            return steps.Append(FillBar(from, from + rest, tier, CountSeconds));

        rest -= tier.Num - from;
        steps.Append(FillBar(from, tier.Num, tier, FillSeconds)).Append(PlayTierReward(tier));
        if (++level > NumberCarnivalConfig::MaxLevel)
            return steps.Call([this] { ShowComplete(true); }).Wait(CompletePause);
        steps.Append(PlayNextTier(NumberCarnivalConfig::GetLevelData(level)));
    }
    return steps;
}

Sequence CarnivalProgress::FillBar(int from, int to, const NumberCarnivalData& tier, float seconds)
{
    // The given time applies to the slider alone. The text counts for CountSeconds, so on a full
    // tier it runs on after the bar has filled.
    return Animate()
        .Append(m_NumberSlider->ValueTo(tier.Fill(to), seconds))
        .Join(UpdateTextProgressAni(from, to, tier.Num));
}

Tween CarnivalProgress::UpdateTextProgressAni(int curNum, int endNum, int dataNum)
{
    return TweenValue(static_cast<float>(curNum), static_cast<float>(endNum), CountSeconds,
                      [this, dataNum](float value) { ShowAmount(static_cast<int>(std::round(value)), dataNum); });
}

Sequence CarnivalProgress::PlayTierReward(const NumberCarnivalData& tier)
{
    return Animate()
        .Call([this] {
            m_ProgressRewardParticle->SetActive(true);
            AudioManager::Instance().PlayAudioEffect("progress_reward");
            VibrateUtil::VibrateSeries(VibrationMilliseconds);
        })
        .Append(m_ProgressRewardGroup->ScaleTo(1, RewardLeaveSeconds))
        .Join(m_ProgressRewardGroup->FadeTo(0, RewardLeaveSeconds).Ease(Ease::InCubic))
        .Join(PlayNumberRewardAni(tier));
}

Sequence CarnivalProgress::PlayNumberRewardAni(const NumberCarnivalData& tier)
{
    const std::vector<RewardInfo> rewards = GetPropRewardDic(tier);
    const int count = static_cast<int>(rewards.size());
    Sequence pops = Animate();
    for (int i = 0; i < count; ++i)
    {
        // Copies the reward and its place, because the list is gone by the time the pop runs.
        // Three rewards pop at 0.1, 0.4 and 0.7 seconds.
        const auto pop = [this, reward = rewards[i], position = GetNumberRewardPos(i, count)] {
            PropRewardAni::Pop(m_RectNumberRewardParent, position, reward.m_RewardType, reward.m_Count);
        };
        pops.Wait(PopDelay).Call(pop).Wait(PopPause);
    }
    return pops;
}

std::vector<RewardInfo> CarnivalProgress::GetPropRewardDic(const NumberCarnivalData& tier)
{
    return tier.RewardData.Rewards();
}

Vec2 CarnivalProgress::GetNumberRewardPos(int index, int count)
{
    return PropRewardAni::PlaceAmong(index, count, PopSpread);
}

Sequence CarnivalProgress::PlayNextTier(const NumberCarnivalData& tier)
{
    // The tier is captured by copy, since the call runs after this method has returned. The reward
    // regains its opacity at scale 0, so it comes back by growing.
    return Animate()
        .Call([this, tier] {
            ShowProgress(0, tier);
            m_ProgressRewardGroup->SetAlpha(1);
            m_ProgressRewardGroup->SetScale(0);
        })
        .Append(m_ProgressRewardGroup->ScaleTo(RewardScale, RewardEnterSeconds).Ease(Ease::OutBack))
        .Call([this] { m_ProgressRewardParticle->SetActive(false); });
}
