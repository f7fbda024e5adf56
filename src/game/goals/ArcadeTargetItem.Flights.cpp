/*
 * Animates what the board collects on its way into a goal slot. Plain pieces, planets and fire
 * flies are cloned into m_CollectParent and sent off by DOFlyAni with a Flight; butterflies follow
 * curves of their own, number goals use a badge from ArcadeAssetManager, and ice merely waits.
 * Each way ends in UpdateProgress, directly or through Land, with a count that was read well
 * before the arrival. DropFlights cancels and clears what is still under way when the slot is
 * shown anew or hidden.
 */
#include "game/goals/ArcadeTargetItem.h"

#include "board/ArcadeAssetManager.h"
#include "board/CellItem.h"
#include "board/effects/TargetNumAni.h"
#include "engine/core/Random.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

namespace
{
// How large things are when they land.
constexpr float ImageScale = 0.66f;
constexpr float PlanetScale = 0.63f;
constexpr float FireFlyScale = 0.69f;

// Where the fire flies stand in the slot.
constexpr Vec2 BatTarget{-3, -36};
constexpr Vec2 GhostTarget{-3, -8};
constexpr float TakeOffSeconds = 0.55f;

constexpr Vec2 ButterflyLift{0, 0.2f};
constexpr float ButterflyInterval = 0.05f;
constexpr float ButterflySeconds = 1.2f;
constexpr float ButterflyHatchScale = 0.2f;
constexpr float ButterflyGrowSeconds = 1;
constexpr float ButterflySettleSeconds = 0.2f;
constexpr float EffectLingerSeconds = 0.5f;

constexpr float LandingBump = 0.18f;
constexpr float LandingSeconds = 0.3f;

// Where a node is when asked, or where it was at first if it has gone.
auto Tracker(Node& node)
{
    return [rect = Ref<Node>(&node), first = node.WorldPosition()] { return rect ? rect->WorldPosition() : first; };
}

// The control points and the end of a curve from `start` to the origin. The upper one swings out first, the lower one
// across.
std::vector<Vec2> GetButterflyPath(Vec2 start, bool isUpper)
{
    const auto jitter = [] { return static_cast<float>(Random::Range(0, 10)); };
    const float outwards = start.x < 0 ? -1 : 1;
    const float swing = outwards * static_cast<float>(Random::Range(200, 400));
    // For a start of (-300, -900) and a swing of 300 to the left, leaving out the jitter, the
    // upper curve has its control points at (-600, -600) and (-100, 0), the lower one at (100,
    // -900) and (0, -300). Both end at the origin, which is the slot.
    const Vec2 third = start / 3;
    if (isUpper)
        return {{start.x + swing, start.y - third.y + jitter()}, {third.x + outwards * jitter(), 0}, {}};
    return {{start.x - third.x - swing, start.y}, {-outwards * jitter(), third.y - jitter()}, {}};
}

// Turns a node that is drawn heading up the way it has moved since the last call.
Action FaceMotion(Ref<SceneObject> flier)
{
    return [flier, last = flier->LocalPosition()]() mutable {
        // The last position lives in the lambda, so each flier needs a function of its own. A step
        // straight up gives 90 - 90 = 0 degrees, one to the right gives -90. Without a step the
        // rotation is kept, since atan2(0, 0) would turn the flier to the right.
        const Vec2 step = flier->LocalPosition() - std::exchange(last, flier->LocalPosition());
        if (step != Vec2{})
            flier->SetRotation(std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float> - 90);
    };
}
} // namespace

void ArcadeTargetItem::DropFlights()
{
    // Cancelling comes first, so that no pending take-off or landing works on nodes that are about
    // to go.
    CancelEverything();
    const std::span<Node* const> fliers = m_CollectParent->Children();
    // The children are copied into a vector, because the span is only a view of a list that can
    // change as fliers leave it. Badges go back for reuse, while clones are destroyed.
    for (Node* flier : std::vector(fliers.begin(), fliers.end()))
    {
        if (auto* badge = flier->GetComponent<TargetNumAni>())
            badge->Recycle();
        else
            flier->DestroyNode();
    }
}

template <class Part>
Part& ArcadeTargetItem::CopyOf(const Part& part)
{
    // The original may be hidden at this moment, so the copy is switched on explicitly. Its parent
    // is the node that DropFlights empties.
    Part& copy = Clone(part, m_CollectParent);
    copy.SetActive(true);
    return copy;
}

void ArcadeTargetItem::DOFlyAni(SceneObject& copy, const Flight& flight)
{
    copy.SetWorldPosition(flight.m_Start);
    copy.SetScale(flight.m_StartScale);

    // Two callbacks share this number: one fills it 0.016 s into the sequence, the other shows it
    // on landing. A piece that is collected during the flight thus doesn't change the count before
    // its own copy arrives.
    const auto remainNum = std::make_shared<int>();
    // The target is given in the slot's units but the copy moves at the board's scale, hence the
    // factor of 0.6: GhostTarget (-3, -8) becomes (-1.8, -4.8).
    Animate()
        .Wait(flight.m_Delay)
        .Append(copy.MoveTo(flight.m_Target * BarScale, flight.m_Seconds))
        .Join(copy.ScaleTo(flight.m_TargetScale, flight.m_Seconds))
        .CallAt(ReadDelay,
                [this, remainNum, known = flight.m_RemainNum] { *remainNum = known.value_or(GetRemainNum()); })
        .Then([this, remainNum, flier = Ref<SceneObject>(&copy)] {
            flier->DestroyNode();
            Land(*remainNum);
        });
}

void ArcadeTargetItem::Land(int remainNum)
{
    UpdateProgress(remainNum);
    // Copies that land in quick succession share one bump, as a second punch would start from a
    // picture that is already out of scale.
    if (!m_Picture->IsTweening())
        m_Picture->PunchScale({LandingBump, LandingBump}, LandingSeconds, 4);
}

void ArcadeTargetItem::ShowCollect(Node* startRect, float delayTime)
{
    // The start is looked up when the delay is over, not when the call is made. Without a start
    // node the copy rises from the slot itself.
    After(delayTime, [this, start = Tracker(startRect ? *startRect : GetNode())] {
        DOFlyAni(CopyOf(*m_Image), {.m_Start = start(), .m_TargetScale = ImageScale});
    });
}

void ArcadeTargetItem::ShowFindPlanet(Vec2 startPos)
{
    const Flight flight{.m_Start = startPos, .m_TargetScale = PlanetScale};
    // A goal without a character, such as PlanetKind::SlimeWeak, flies as the flat image.
    if (!Character())
        return DOFlyAni(CopyOf(*m_Image), flight);

    Rig& slime = CopyOf(*m_PlanetAni);
    Dress(slime, "loop");
    DOFlyAni(slime, flight);
}

void ArcadeTargetItem::ShowFindFireFly(CellItem* cellItem, Vec2 startPos, float delayTime)
{
    // The count is read at the call, before the delay, and goes along in the Flight, so DOFlyAni
    // doesn't use a later one. The goal must still have a character when the delay ends, for
    // Character() is dereferenced there.
    After(delayTime, [this, cell = Ref<CellItem>(cellItem), startPos, remainNum = GetRemainNum()] {
        const Ref<Rig> fireFly = &CopyOf(*Character());
        Dress(*fireFly, "Static");
        fireFly->Play("take off");
        // The flight waits for the same 0.55 s, so the fire fly finishes its take-off on the spot
        // and travels in the idle loop.
        fireFly->Invoke(TakeOffSeconds, [fireFly] { fireFly->Loop("Static"); });
        DOFlyAni(*fireFly, {.m_Start = cell ? cell->GetCollectPosition() : startPos,
                            .m_TargetScale = FireFlyScale,
                            .m_Target = Character() == m_GhostAni ? GhostTarget : BatTarget,
                            .m_RemainNum = remainNum,
                            .m_Delay = TakeOffSeconds});
    });
}

void ArcadeTargetItem::ShowFindTargetNum(Node* startRect, float delayTime)
{
    // ReadDelay is added to the wait, so the count read inside already includes this find.
    After(delayTime + ReadDelay, [this, start = Tracker(startRect ? *startRect : GetNode())] {
        const auto land = [this, remainNum = GetRemainNum()] {
            UpdateProgress(remainNum);
            m_TargetNumAni->PlayCollectAni();
        };
        TargetNumAni& badge = ArcadeAssetManager::Instance().UseTargetNumAni(m_CollectParent);
        // The goal has to hold a number here, since std::get throws for any other alternative.
        badge.PlayFindNumAni(std::get<int>(m_Goal), start(), {this, land});
    });
}

void ArcadeTargetItem::ShowFindIce(float delayTime)
{
    // The count is read now and shown after the delay plus 0.6 s, the time that a copy would have
    // needed.
    After(delayTime + FlySeconds, [this, remainNum = GetRemainNum()] { UpdateProgress(remainNum); });
}

void ArcadeTargetItem::ShowFindButterfly(Vec2 startPos, int count)
{
    for (int i = 0; i < count; ++i)
    {
        Rig& butterfly = SetButterfly(startPos + ButterflyLift);
        // The path is built from the local position, after the butterfly has been placed in the
        // world. Even ones take the lower curve and odd ones the upper, and they leave 0.05 s
        // apart: 0, 0.05, 0.1.
        DoButterFlyAni(butterfly, GetButterflyPath(butterfly.LocalPosition(), i % 2 == 1),
                       ButterflyInterval * static_cast<float>(i));
    }
}

Rig& ArcadeTargetItem::SetButterfly(Vec2 start)
{
    Rig& butterfly = CopyOf(*m_ButterFlyAni);
    butterfly.SetWorldPosition(start);
    butterfly.SetScale(0);
    butterfly.Loop("animation");
    return butterfly;
}

void ArcadeTargetItem::DoButterFlyAni(Rig& flier, const std::vector<Vec2>& path, float delayTime)
{
    const Ref<Rig> butterfly = &flier;
    const Vec2 startPos = flier.WorldPosition();
    const Ref<Particles> hatching = &CopyOf(*m_ButterflyShow);
    const Ref<Particles> trail = &CopyOf(*m_ButterflyTrail);
    // Over its trail, and under the burst where it lands.
    flier.SetAsLastSibling();
    const Ref<Particles> landing = &CopyOf(*m_ButterflyEnd);
    hatching->SetWorldPosition(startPos);
    trail->SetWorldPosition(startPos);

    // Growing takes 1 s of the 1.2 s flight and settling the last 0.2 s, so the two never drive
    // the scale together. With a delay of 0.05 s the butterfly grows until 1.05 s and lands at
    // 1.25 s.
    const float settleAt = delayTime + ButterflySeconds - ButterflySettleSeconds;
    // The effects outlive the butterfly so that their particles can die down: the trail goes 0.5 s
    // after landing, the two bursts after 1 s. The count is read while the sequence is built, so
    // butterflies of one call land with the same number.
    Animate()
        .Wait(delayTime)
        .Call([=] {
            butterfly->SetScale(ButterflyHatchScale);
            hatching->Play();
            trail->Play();
        })
        .Append(butterfly->LocalBezierTo(path, ButterflySeconds).Ease(m_ButterFlyCurve).OnUpdate(FaceMotion(butterfly)))
        .Join(trail->LocalBezierTo(path, ButterflySeconds).Ease(m_ButterFlyCurve))
        .Join(butterfly->ScaleTo(1, ButterflyGrowSeconds).Ease(Ease::InSine))
        .Insert(settleAt, butterfly->ScaleTo(ImageScale, ButterflySettleSeconds))
        .Call([=, this, remainNum = GetRemainNum()] {
            landing->Play();
            butterfly->DestroyNode();
            Land(remainNum);
        })
        .Wait(EffectLingerSeconds)
        .Call([=] { trail->DestroyNode(); })
        .Wait(EffectLingerSeconds)
        .Then([=] {
            hatching->DestroyNode();
            landing->DestroyNode();
        });
}

void ArcadeTargetItem::DoButterFlyAni(Node& copy, float targetScale, Vec2 startPos, Vec2 targetPos, float delayTime)
{
    // This overload is a straight flight through DOFlyAni, which starts at half size and takes 1
    // s. It leaves ReadDelay later than asked, so the count is not read after take-off even when
    // delayTime is 0.
    DOFlyAni(copy, {.m_Start = startPos,
                    .m_TargetScale = targetScale,
                    .m_Target = targetPos,
                    .m_Delay = ReadDelay + delayTime,
                    .m_StartScale = 0.5f,
                    .m_Seconds = 1});
}
