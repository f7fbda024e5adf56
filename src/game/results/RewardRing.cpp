/*
 * Counts won levels on a ring and gives a random prize when it is full. Prepare sets the count,
 * grants the prize if this level fills the ring, and puts the display back to the state before the
 * win. SlideIn, PlayAdvance and, on a full ring, PlayPrize then show what has already been
 * settled. Prepare grants afresh on each call for such a level, so it belongs to one win.
 */
#include "game/results/RewardRing.h"

#include "app/audio/AudioManager.h"
#include "app/core/VibrateUtil.h"
#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/PropRewardAni.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(RewardRing);

namespace
{
// The rates are in percent.
constexpr RewardInfo Prizes[] = {
    {RewardType::Coin, 60, 20},  {RewardType::Hammer, 1, 20}, {RewardType::Undo, 1, 20},
    {RewardType::Coin, 100, 20}, {RewardType::Rocket, 1, 10}, {RewardType::Bomb, 1, 10},
};
// Has to equal the sum of the rates above. If it were larger, the surplus draws would fall through
// to the first prize.
constexpr int TotalRate = 100;

// The label covers the foot of the ring, where the fill begins and ends.
constexpr float RestingStart = 0.1f;
constexpr float RestingSpan = 0.8f;
constexpr float AdvancedStart = 0.15f;
constexpr float AdvancedSpan = 0.7f;
constexpr float FullTurn = 360;

constexpr float AsideX = 200;
constexpr float SlideSeconds = 0.2f;
constexpr float AdvanceSeconds = 0.6f;
constexpr float HatchSeconds = 0.5f;
constexpr float DrainSeconds = 1.2f;
constexpr float NewEggDelay = 0.3f;
constexpr float NewEggSeconds = 0.3f;
constexpr int VibrationMilliseconds = 30;

float Share(int count)
{
    // The cast comes before the division, as whole numbers would give 0 for each count below five.
    return static_cast<float>(count) / RewardRing::RewardLevel;
}
} // namespace

RewardInfo RewardRing::PrizeFor(int draw)
{
    // Takes each rate off the draw until it drops below zero: 45 goes to 25, 5 and -15, which
    // picks the third prize, Undo.
    for (const RewardInfo& prize : Prizes)
    {
        draw -= prize.m_Rate;
        if (draw < 0)
            return prize;
    }
    return Prizes[0];
}

float RewardRing::GetRewardCircleAngle(float fillAmount)
{
    return fillAmount * -FullTurn;
}

void RewardRing::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_RewardSliderContent, m_RewardSlider, m_RewardHandle, m_RewardProgressText);
    BIND(fields, m_EggImageObj, m_EggAniObj, m_RectRewardParent, m_PrizeBurst);
}

void RewardRing::Prepare(int levelID)
{
    // Indices 4, 9 and 14 leave 4 and fill the ring. The count must be set before IsFull reads it.
    m_Count = levelID % RewardLevel;
    if (IsFull())
    {
        // Granted with the win, in the same frame: the egg only shows it, and quitting before it opens loses nothing.
        m_Prize = PrizeFor(Random::Range(0, TotalRate));
        GrantPrize();
    }

    // A count of 0 rests at a fill of 0.1 and a count of 4 at 0.74. PlayAdvance uses its own start
    // and span, so a fifth level ends at 0.85.
    const float fill = RestingStart + RestingSpan * Share(m_Count);
    m_RewardSlider->SetFillAmount(fill);
    m_RewardHandle->SetRotation(GetRewardCircleAngle(fill));
    ShowCount(m_Count);
    m_RewardSliderContent->SetLocalPosition({AsideX, 0});
    m_EggImageObj->SetActive(true);
    m_EggAniObj->SetActive(false);
    m_PrizeBurst->SetActive(false);
}

Tween RewardRing::SlideIn()
{
    return m_RewardSliderContent->LocalMoveXTo(0, SlideSeconds);
}

Sequence RewardRing::PlayAdvance()
{
    const float fill = AdvancedStart + AdvancedSpan * Share(m_Count + 1);
    return Animate()
        .Append(m_RewardSlider->FillTo(fill, AdvanceSeconds))
        .Join(m_RewardHandle->RotateTo(GetRewardCircleAngle(fill), AdvanceSeconds))
        .Call([this] { ShowCount(m_Count + 1); });
}

Sequence RewardRing::PlayPrize()
{
    // Meant for a full ring, since m_Prize is set for no other. The new egg grows during the
    // drain, and the hatched one stays visible until the drain ends, 1.7 seconds in.
    return Animate()
        .Call([this] {
            m_EggImageObj->SetActive(false);
            m_EggAniObj->SetActive(true);
        })
        .Wait(HatchSeconds)
        .Call([this] {
            m_EggImageObj->SetScale(0);
            m_EggImageObj->SetActive(true);
            ShowPrize();
            ShowCount(0);
        })
        .Append(m_RewardSlider->FillTo(AdvancedStart, DrainSeconds))
        .Join(m_RewardHandle->RotateTo(GetRewardCircleAngle(AdvancedStart), DrainSeconds))
        .Join(m_EggImageObj->ScaleTo(1, NewEggSeconds).Delay(NewEggDelay))
        .Call([this] { m_EggAniObj->SetActive(false); });
}

void RewardRing::ShowCount(int count)
{
    m_RewardProgressText->SetText(Format("{0}/{1}", count, RewardLevel));
}

void RewardRing::GrantPrize()
{
    PlayerDataModule::Instance().AddProp(m_Prize.RewardType2PropType(), m_Prize.m_Count, ResourceType::Reward,
                                         AnalyticPropCart::Complete);
}

void RewardRing::ShowPrize()
{
    m_PrizeBurst->SetActive(true);
    PropRewardAni::Pop(m_RectRewardParent, {}, m_Prize.m_RewardType, m_Prize.m_Count);
    AudioManager::Instance().PlayAudioEffect("m_reward_pop");
    VibrateUtil::VibrateSeries(VibrationMilliseconds);
}
