/*
 * Places a star on the board and resets its looks for a flight that other code moves. Both ways of
 * showing it set the position first and then share one lighting step, so a star from the pool
 * starts alike whatever its last use left behind.
 */
#include "board/effects/StarLight.h"

#include "app/core/VibrateUtil.h"
#include "board/ArcadeAssetManager.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/particles/Trail.h"
#include "engine/scene/Fields.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

REGISTER_COMPONENT(StarLight);

namespace
{
constexpr int VibrateMilliseconds = 30;
constexpr Color RushCyan = Color::FromBytes(107, 255, 239);
constexpr Color RushBlue = Color::FromBytes(83, 76, 255);
} // namespace

void StarLight::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, m_BurstParticleObj, m_StarTrailObj, m_StarTrailLeaveParticle, m_LightTrail);
}

void StarLight::Show(Vec2 worldStart, bool hasBurst)
{
    SetWorldPosition(worldStart);
    Light(hasBurst);
    VibrateUtil::VibrateSeries(VibrateMilliseconds);
}

void StarLight::Show(float x, float y)
{
    SetAnchoredPosition({x, y});
    Light(false);
}

void StarLight::Light(bool hasBurst)
{
    SetScale(1);
    SetRotation(0);
    m_BurstParticleObj->SetActive(hasBurst);
    m_StarTrailObj->SetActive(true);
    // Both branches set the colours, since a pooled star may still wear the rush colours.
    if (TournamentController::Instance().IsInTenRushMode())
        m_StarTrailLeaveParticle->SetStartColors(RushCyan, RushBlue);
    else
        m_StarTrailLeaveParticle->ResetStartColors();
    // Cleared after the move, or the trail could draw a streak from the star's former place.
    m_LightTrail->Clear();
}

void StarLight::SetInitState()
{
    m_BurstParticleObj->SetActive(false);
    m_StarTrailObj->SetActive(false);
}

void StarLight::Recycle()
{
    ArcadeAssetManager::Instance().RecycleStarLight(this);
}
