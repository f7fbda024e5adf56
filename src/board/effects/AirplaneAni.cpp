/*
 * Shows one of three flying props and carries it along a curve to a target. `Fly` puts the view on
 * the target and the body, `m_Rect`, at the start, so body positions are offsets from the target
 * and each curve ends at zero. While the sequence runs, `FaceForward` turns the body by comparing
 * its position with `m_LastPosition`. Each flight ends by shrinking the body, waiting for the
 * burst and recycling the view.
 */
#include "board/effects/AirplaneAni.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/core/ExtensionMethodDOTween.h"
#include "app/core/VibrateUtil.h"
#include "board/ArcadeAssetManager.h"
#include "board/BoardShakeData.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/particles/Trail.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(AirplaneAni);

namespace
{
constexpr int PlaneIndex = 0;
constexpr int BombIndex = 1;
constexpr int RocketIndex = -1;

constexpr int FlightSortingOrder = 3;
constexpr int HitVibrationMilliseconds = 30;
constexpr float SettleSeconds = 0.3f;
// Lets the burst play out before the view goes back to its pool.
constexpr float BurstSeconds = 0.8f;

constexpr float PlaneNoseDegrees = 150;
constexpr Vec2 PlaneSwingOut{-346, 200};
constexpr float PlaneClimb = 350;

constexpr float BombJumpHeight = 300;
constexpr float BombJumpSeconds = 0.26f;

constexpr float RocketNoseDegrees = 58;
constexpr float RocketLaunchDegrees = 40;
constexpr float RocketShrinkSeconds = 0.2f;
constexpr float RocketBurstSeconds = 0.6f;
} // namespace

void AirplaneAni::Bind(Fields& fields)
{
    FindPropAni::Bind(fields);
    BIND(fields, m_ShowParticle, m_AirplaneAni, m_TrailObj, m_AirplaneTrail, m_AirplaneParticle);
    BIND(fields, m_RocketBombAni, m_AirplaneBombTrailObj, m_RocketBombTrail, m_RocketBombParticle);
    BIND(fields, m_RocketObj, m_RocketTrailObj, m_RocketTrail, m_RocketParticle);
}

void AirplaneAni::Show(int airplaneIndex)
{
    m_AirplaneIndex = airplaneIndex;
    // The base version stops the running sequence and resets the body's transform, so a reused
    // view does not carry over the scale of 0 or the rotation with which its last flight ended.
    Show();
    m_TrailObj->SetActive(false);
    m_AirplaneBombTrailObj->SetActive(false);
    m_RocketTrailObj->SetActive(false);
    m_AirplaneAni->SetActive(airplaneIndex == PlaneIndex);
    m_RocketBombAni->SetActive(airplaneIndex == BombIndex);
    m_RocketObj->SetActive(airplaneIndex == RocketIndex);

    // The rocket has no rig, so it skips this step.
    if (Rig* rig = ShownRig())
    {
        rig->SetColor(Colors::White);
        rig->ClearTracks();
        rig->Loop(airplaneIndex == PlaneIndex ? "idleloop" : "static");
    }
}

void AirplaneAni::PlayCreateAni(int airplaneIndex, float time)
{
    Show(airplaneIndex);
    m_ShowParticle->Play();
    // The rocket is finished here, with the common growth only. The other two also fade in their
    // rig alongside it, then settle into the clip that they keep at rest.
    const Sequence appearing = InitCreateAni(time);
    Rig* rig = ShownRig();
    if (!rig)
        return;

    rig->SetAlpha(FaintAlpha);
    appearing.Join(rig->FadeTo(1, time));
    if (airplaneIndex == PlaneIndex)
        appearing.Call([rig] { rig->Play("show"); }).Wait(SettleSeconds).Call([rig] { rig->Play("idleloop"); });
    else
        appearing.Wait(SettleSeconds).Call([rig] { rig->Play("static"); });
}

void AirplaneAni::Fly(Node& followRect, int airplaneIndex, Vec2 startPos, bool isRight, float flyTime, float hideTime)
{
    Show(airplaneIndex);
    // The view must be placed before the body: moving the parent afterwards would carry the body
    // away from `startPos`.
    SetWorldPosition(followRect.WorldPosition());
    m_Rect->SetWorldPosition(startPos);
    // Without this the first `FaceForward` would measure a step from where the previous flight
    // ended, and turn the body wrongly.
    m_LastPosition = m_Rect->LocalPosition();

    if (airplaneIndex == PlaneIndex)
        DoMoveWithHeadAni(isRight, flyTime, hideTime);
    else if (airplaneIndex == BombIndex)
        DoMortarAni(flyTime, hideTime);
    else if (airplaneIndex == RocketIndex)
        DORocketAni(followRect, flyTime);
}

void AirplaneAni::DoDestroy(int airplaneIndex, float flyTime, float hideTime)
{
    Show(airplaneIndex);
    // It stays in place for `flyTime`, as long as a flight would take, so its end falls together
    // with those that do fly.
    const Sequence end = InitAni().Wait(flyTime);
    if (airplaneIndex == BombIndex)
        end.Call([this] { Explode(); });
    AppendVanishing(end, hideTime);
}

void AirplaneAni::Recycle()
{
    FindPropAni::Recycle();
    // Undoes the sorting that the plane's and the bomb's flights set, so that the next user of the
    // view is drawn in its normal order.
    UseCanvas(false);
    ArcadeAssetManager::Instance().RecycleAirplaneAni(this);
}

Rig* AirplaneAni::ShownRig() const
{
    if (m_AirplaneIndex == PlaneIndex)
        return m_AirplaneAni;
    return m_AirplaneIndex == BombIndex ? m_RocketBombAni.Get() : nullptr;
}

void AirplaneAni::DoMoveWithHeadAni(bool isRight, float flyTime, float hideTime)
{
    AudioManager::Instance().PlayAudioEffect("booster_paper_plane_2");
    UseCanvas(true);
    m_TrailObj->SetActive(true);
    m_AirplaneTrail->Clear();

    const Vec2 start = m_Rect->LocalPosition();
    // The last control point decides the side of arrival, as the curve ends at the origin. From a
    // start of {200, -300} the first point is {-146, -100}. With `isRight` the second is {0, 50},
    // straight above the target; otherwise it is {-146, 0}, level with it on the left.
    const Vec2 approach = isRight ? Vec2{0, start.y + PlaneClimb} : Vec2{start.x + PlaneSwingOut.x, 0};
    const Sequence flight =
        InitAni()
            .Append(PathToTarget(start, {start + PlaneSwingOut, approach}, flyTime).Ease(Ease::InSine))
            .Call([this] {
                VibrateUtil::VibrateSeries(HitVibrationMilliseconds);
                m_AirplaneParticle->Play();
            })
            .OnUpdate([this] { FaceForward(PlaneNoseDegrees); });
    AppendVanishing(flight, hideTime);
}

AirplaneAni::Controls AirplaneAni::MortarControls(Vec2 apex)
{
    constexpr float ArcHeight = 240;
    constexpr float NarrowSpan = 150;
    constexpr float Bulge = 100;

    // About level with the target, it lobs over it, and swings wide when it is nearly on top of it.
    if (std::abs(apex.y) < ArcHeight)
    {
        // The bulge leans to the side on which the apex already lies, and the second point mirrors
        // it to make a loop. An apex of {50, 100} gives {150, 340} and {-100, 340}; one of {300,
        // 100} is wide enough and gives {300, 340} and {0, 340}.
        const float outwards = (std::abs(apex.x) < NarrowSpan ? Bulge : 0) * (apex.x < 0 ? -1 : 1);
        const float top = std::max(apex.y, 0.0f) + ArcHeight;
        return {{apex.x + outwards, top}, {-outwards, top}};
    }
    // From well above, it first moves inwards and then drops steeply: {300, 600} gives {100, 600}
    // and {0, 200}.
    if (apex.y > 0)
        return {{apex.x / 3, apex.y}, {0, apex.y / 3}};
    // From well below, it rises first and then comes in level: {300, -600} gives {300, -400} and
    // {200, 0}.
    return {{apex.x, apex.y * 2 / 3}, {apex.x * 2 / 3, 0}};
}

void AirplaneAni::DoMortarAni(float flyTime, float hideTime)
{
    AudioManager::Instance().PlayAudioEffect("booster_fly_bomb_1");
    UseCanvas(true);
    m_AirplaneBombTrailObj->SetActive(true);
    m_RocketBombTrail->Clear();
    m_RocketBombAni->Play("jump");

    // The curve is planned from the top of the jump, not from the cell, so that it joins the jump
    // without a gap.
    const Vec2 apex = m_Rect->LocalPosition() + Vec2{0, BombJumpHeight};
    // The jump is taken out of the flight time, so the bomb lands `flyTime` after the start.
    // `flyTime` must therefore be longer than `BombJumpSeconds`.
    const Sequence flight =
        InitAni()
            .Append(m_Rect->LocalMoveTo(apex, BombJumpSeconds))
            .Call([this] { m_RocketBombAni->Loop("animation"); })
            .Append(PathToTarget(apex, MortarControls(apex), flyTime - BombJumpSeconds).Ease(Ease::InQuad))
            .Call([this] {
                VibrateUtil::VibratePop();
                Explode();
                EventManager::Instance().TriggerEvent(EventName::DOBoardShake, BoardShakeData::CreateStrengtData(0));
            });
    AppendVanishing(flight, hideTime);
}

void AirplaneAni::DORocketAni(Node& followRect, float flyTime)
{
    // Holds until the body has moved far enough for `FaceForward` to take over.
    m_Rect->SetRotation(RocketLaunchDegrees);
    m_RocketTrailObj->SetActive(true);
    m_RocketTrail->Clear();
    m_RocketTrail->Play();

    const Vec2 start = m_Rect->LocalPosition();
    // A start of {300, -600} gives {200, -600} and {300, -200}: the rocket leaves sideways and
    // swings back out before it closes in.
    const Controls controls{{start.x * 2 / 3, start.y}, {start.x, start.y / 3}};
    // Unlike the other two, the rocket shrinks before its burst plays, and the last wait leaves
    // time for that burst. The view is moved onto the target every frame, which takes the whole
    // curve along; if the target is gone, the view stays where it last was.
    InitAni()
        .Append(PathToTarget(start, controls, flyTime).Ease(Ease::InSine))
        .Append(m_Rect->ScaleTo(0, RocketShrinkSeconds))
        .Call([this] { m_RocketParticle->Play(); })
        .Wait(RocketBurstSeconds)
        .OnUpdate([this, target = Ref(followRect)] {
            // The rocket flies above the board, which may scroll under it.
            if (target)
                SetWorldPosition(target->WorldPosition());
            // It reads the body's local position, so scrolling of the target does not turn the
            // rocket.
            FaceForward(RocketNoseDegrees);
        })
        .Then([this] { Recycle(); });
}

Tween AirplaneAni::PathToTarget(Vec2 start, Controls controls, float seconds)
{
    return ExtensionMethodDOTween::DOAnchorBezierPath(m_Rect, start, controls.m_First, controls.m_Second, {}, seconds);
}

void AirplaneAni::FaceForward(float noseDegrees)
{
    constexpr float LeastStep = 0.1f;
    const Vec2 position = m_Rect->LocalPosition();
    const Vec2 step = position - std::exchange(m_LastPosition, position);
    // Tiny steps give no reliable heading, and a body at rest or moving straight up or down keeps
    // its last one. A step of {10, 10} points to 45 degrees, so the rocket, drawn at 58, is turned
    // by -13.
    if (step.x != 0 && step.Length() > LeastStep)
        m_Rect->SetRotation(step.Angle() - noseDegrees);
}

void AirplaneAni::Explode()
{
    AudioManager::Instance().PlayAudioEffect("bomb_1");
    m_RocketBombParticle->Play();
}

void AirplaneAni::AppendVanishing(const Sequence& sequence, float hideTime)
{
    // Recycling comes last, as it stops and clears the particles that are still playing.
    sequence.Append(m_Rect->ScaleTo(0, hideTime)).Wait(BurstSeconds).Then([this] { Recycle(); });
}

void AirplaneAni::UseCanvas(bool isUse)
{
    if (isUse)
        SetSorting(SortingLayer::UI, FlightSortingOrder);
    else
        ClearSorting();
}
