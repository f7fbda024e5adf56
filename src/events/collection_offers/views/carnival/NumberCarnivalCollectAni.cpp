/*
 * Animates the counter of lucky digits along two paths. A collect event runs PlayCollectAni, which
 * slides the counter in, flies the digit to it and slides it out; the landing calls Refresh, which
 * counts up to the stored amount. OnPlayCollectNumberAni instead counts a given amount down to
 * zero while digits drop on a target, with the doubling played in between if asked. Both write the
 * number through ShowAmount. OnShow must come first, as it sets the lucky digit and the resting
 * state.
 */
#include "events/collection_offers/views/carnival/NumberCarnivalCollectAni.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/core/VibrateUtil.h"
#include "app/definitions/GameColors.h"
#include "app/storage/PlayerDataModule.h"
#include "board/ArcadeAssetManager.h"
#include "board/effects/TargetNumAni.h"
#include "engine/core/Random.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"

#include <utility>

REGISTER_COMPONENT(NumberCarnivalCollectAni);

namespace
{
constexpr Color TxtNormalColor = Color::FromRgb(0xF7C9FF);
constexpr Color TxtDoubleColor = Color::FromRgb(0xFFF003);
constexpr float HiddenX = -200;
constexpr float ShownX = 0;
constexpr float SlideSeconds = 0.3f;
constexpr float LingerSeconds = 0.2f;
constexpr float FlySeconds = 0.6f;
// The rig's idle turning goes on beneath.
constexpr int PulseTrack = 1;

constexpr float OneFrame = 0.016f;
constexpr float ParticleSeconds = 1;
constexpr float CountUpSeconds = 0.2f;
constexpr Vec2 HatPunch{0.2f, 0.2f};
constexpr float HatSeconds = 0.5f;
constexpr int HatVibrato = 4;
constexpr float HatElasticity = 0.2f;

// More digits than this fall as a handful.
constexpr int MostDropped = 8;
constexpr int SmallestHandful = 6;
constexpr float DropInterval = 0.05f;
constexpr float StaySeconds = 0.2f;
constexpr float DoubleStaySeconds = 0.7f;

constexpr Vec2 DoubleBuffRest{0, 120};
constexpr Vec2 DoubleBuffLanding{-88, 0};
constexpr float DoubleBuffScale = 0.6f;
constexpr float DoubleBuffGrowSeconds = 0.2f;
constexpr float DoubleBuffJumpHeight = 100;
constexpr float DoubleBuffJumpSeconds = 0.3f;
constexpr int VibrationMilliseconds = 30;

int PendingAmount()
{
    return PlayerDataModule::Instance().NumberCarnivalArcadeAmount();
}
} // namespace

void NumberCarnivalCollectAni::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_RectContent, m_TxtAmount, m_TxtTarget, m_NumAni, m_ImgHat, m_CollectParent, m_BornParent);
    BIND(fields, m_NumPartical, m_ParticleParent, m_RectDoubleBuff, m_DoubleParticle);
}

void NumberCarnivalCollectAni::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::NumberCarnivalCollectNum, this,
                                           &NumberCarnivalCollectAni::OnCollectNum);
}

void NumberCarnivalCollectAni::OnShow()
{
    // The exchange empties m_Corner, so the corner is restored once and the next StandAt can
    // record it afresh.
    if (m_Corner)
        SetLocalPosition(*std::exchange(m_Corner, std::nullopt));
    m_Number = PlayerDataModule::Instance().NumberCarnivalNum();
    m_ArcadeAmount = PendingAmount();
    ShowAmount(m_ArcadeAmount);
    m_TxtAmount->SetColor(TxtNormalColor);
    m_TxtTarget->SetNumber(m_Number);
    m_TxtTarget->SetColor(GameDefine::GetNumColor(m_Number));
    m_RectContent->SetLocalPosition({HiddenX, 0});
    ResetDoubleBuff();
    m_DoubleParticle->SetActive(false);
}

void NumberCarnivalCollectAni::StandAt(float worldY)
{
    // Only the first call since OnShow records the corner; a second one would otherwise store the
    // place the first had moved it to.
    if (!m_Corner)
        m_Corner = LocalPosition();
    SetWorldPosition({WorldPosition().x, worldY});
}

// ---- Receiving a digit

void NumberCarnivalCollectAni::OnCollectNum(const EventInfo& info)
{
    // The values come in a fixed order: number, cell, delay. An event without a cell, or with a
    // number that is no int or not the lucky digit, is ignored before the delay is read.
    const AnyValue number = info.ValueList[0];
    Node* cell = info.ValueList[1].As<Node*>();
    if (cell && number.Is<int>() && number.As<int>() == PlayerDataModule::Instance().NumberCarnivalNum())
        PlayCollectAni(cell, info.ValueList[2].As<float>());
}

void NumberCarnivalCollectAni::PlayCollectAni(Ref<Node> cell, float delay)
{
    // Taken before the wait, so that there is a position to fall back on if the cell goes inactive
    // meanwhile.
    FollowCell(cell);
    // A new digit restarts the run instead of queueing behind it. The hat's scale is reset because
    // the kill may have cut its punch short.
    m_AniSeq.Kill();
    m_ImgHat->SetScale(1);
    // With a delay of 0.1 the particles burst at 0.116 seconds, the digit flies at 0.416, the hat
    // is punched at 1.016, and the counter leaves at 1.716. The position is asked for again at
    // both calls, so a cell that moved is still met.
    m_AniSeq = Animate()
                   .Wait(delay + OneFrame)
                   .Call([this, cell] { PlayParticle(FollowCell(cell)); })
                   .Append(SlideTo(ShownX))
                   .Call([this, cell] { FlyNumber(FollowCell(cell)); })
                   .Wait(FlySeconds)
                   .Append(m_ImgHat->PunchScale(HatPunch, HatSeconds, HatVibrato, HatElasticity))
                   .Wait(LingerSeconds)
                   .Append(SlideTo(HiddenX));
}

// The board may scroll meanwhile, or drop the cell's line.
Vec2 NumberCarnivalCollectAni::FollowCell(const Node* cell)
{
    if (cell && cell->IsActive())
        m_CellPosition = cell->WorldPosition();
    return m_CellPosition;
}

void NumberCarnivalCollectAni::PlayParticle(Vec2 worldPosition)
{
    // Each burst is a clone of its own that goes after ParticleSeconds, so bursts of digits taken
    // in quick succession can overlap.
    Particles& particles = Clone(*m_NumPartical, m_ParticleParent);
    particles.SetWorldPosition(worldPosition);
    particles.SetActive(true);
    particles.Invoke(ParticleSeconds, [&particles] { particles.DestroyNode(); });
}

void NumberCarnivalCollectAni::FlyNumber(Vec2 start)
{
    TargetNumAni& badge = ArcadeAssetManager::Instance().UseTargetNumAni(m_CollectParent);
    badge.PlayNumberCarnivalAni(m_Number, start, {this, [this] { Refresh(); }});
}

void NumberCarnivalCollectAni::Refresh()
{
    // The stored total is read instead of adding one, so a digit whose flight was cancelled by a
    // restart is made up for by the next landing.
    m_ArcadeAmount = PendingAmount();
    m_NumAni->Play("animation", PulseTrack);
    // Two counts at once would fight over the text. The new one starts from the number on show:
    // stopped at 3 on its way to 4, it goes on from 3 to 5.
    m_NumTxtTween.Kill();
    m_NumTxtTween = CountAmount(m_ShownAmount, m_ArcadeAmount, CountUpSeconds);
}

// ---- Handing them over

void NumberCarnivalCollectAni::OnPlayCollectNumberAni(Vec2 endPosition, int pendingAmount, bool doubleReward,
                                                      Callback<void()> callback)
{
    // The amount is passed in, not read from the store, because the caller has banked it by now.
    m_ArcadeAmount = pendingAmount;
    // 5 digits fall as 5, while 30 fall as a handful of at least 6 and at most 8.
    m_NumberCount = m_ArcadeAmount <= MostDropped ? m_ArcadeAmount : Random::Range(SmallestHandful, MostDropped);
    m_StayTime = doubleReward ? DoubleStaySeconds : StaySeconds;
    ShowAmount(m_ArcadeAmount);

    // The time until the last digit lands: with 5 digits, the last leaves after 4 * 0.05 = 0.2
    // seconds and flies for 0.6, which makes 0.8. The count down takes as long, and as it outlasts
    // the joined drops, the callback waits for it.
    const float dropSeconds = static_cast<float>(m_NumberCount - 1) * DropInterval + FlySeconds;
    const Sequence banking = Animate()
                                 .Append(SlideTo(ShownX))
                                 .Wait(m_StayTime)
                                 .Append(CountAmount(m_ArcadeAmount, 0, dropSeconds))
                                 .Join(DropNumbers(endPosition))
                                 .Call([callback] { callback(); })
                                 .Wait(LingerSeconds)
                                 .Append(SlideTo(HiddenX));
    // Inserted where the slide in ends, at 0.3 seconds. Growing and jumping take 0.5, so the
    // amount doubles at 0.8, ahead of the drop at 1.0. DoubleStaySeconds must stay longer than
    // those two steps together.
    if (doubleReward)
        banking.Insert(SlideSeconds, PlayDoubleAni());
}

Sequence NumberCarnivalCollectAni::PlayDoubleAni()
{
    // Active from the moment the sequence is built, but unseen until it grows, since
    // ResetDoubleBuff left it at scale 0.
    m_RectDoubleBuff->SetActive(true);
    return Animate()
        .Append(m_RectDoubleBuff->ScaleTo(DoubleBuffScale, DoubleBuffGrowSeconds))
        .Append(m_RectDoubleBuff->LocalJumpTo(DoubleBuffLanding, DoubleBuffJumpHeight, 1, DoubleBuffJumpSeconds))
        .Join(m_RectDoubleBuff->ScaleTo(0, DoubleBuffJumpSeconds).Ease(Ease::InCubic))
        .Call([this] { ShowDoubledAmount(); });
}

void NumberCarnivalCollectAni::ShowDoubledAmount()
{
    AudioManager::Instance().PlayAudioEffect("double_reward");
    VibrateUtil::VibrateSeries(VibrationMilliseconds);
    // The particles and the colour stay on after the digits have dropped; OnShow is what takes
    // them back.
    m_DoubleParticle->SetActive(true);
    m_TxtAmount->SetColor(TxtDoubleColor);
    m_ArcadeAmount = SaturatingAdd(m_ArcadeAmount, m_ArcadeAmount);
    ShowAmount(m_ArcadeAmount);
    ResetDoubleBuff();
}

void NumberCarnivalCollectAni::ResetDoubleBuff()
{
    // The jump ends away from the resting place, so position and scale are both put back for the
    // next doubling.
    m_RectDoubleBuff->SetActive(false);
    m_RectDoubleBuff->SetLocalPosition(DoubleBuffRest);
    m_RectDoubleBuff->SetScale(0);
}

Sequence NumberCarnivalCollectAni::DropNumbers(Vec2 endPosition)
{
    // The start is read as each digit drops, so it follows the counter, while the end stays as
    // given. m_NumberCount must be set before this is called.
    const auto drop = [this, endPosition] {
        m_NumAni->Play("animation", PulseTrack);
        TargetNumAni& badge = ArcadeAssetManager::Instance().UseTargetNumAni(m_BornParent);
        badge.PlayNumberCarnivalFallAni(m_Number, m_BornParent->WorldPosition(), endPosition, {});
    };
    Sequence drops = Animate();
    for (int i = 0; i < m_NumberCount; ++i)
        drops.Call(drop).Wait(DropInterval);
    return drops;
}

// ---- Shared

Tween NumberCarnivalCollectAni::SlideTo(float x)
{
    return m_RectContent->LocalMoveXTo(x, SlideSeconds);
}

Tween NumberCarnivalCollectAni::CountAmount(int from, int to, float seconds)
{
    // Rounded, since a plain cast would show 2.99 as 2.
    return TweenValue(static_cast<float>(from), static_cast<float>(to), seconds,
                      [this](float amount) { ShowAmount(static_cast<int>(std::lround(amount))); });
}

void NumberCarnivalCollectAni::ShowAmount(int amount)
{
    // Kept at each step of a count, so that an interrupted one can be picked up from what the
    // player sees.
    m_ShownAmount = amount;
    m_TxtAmount->SetNumber(amount);
}
