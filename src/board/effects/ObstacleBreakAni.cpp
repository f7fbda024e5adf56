/*
 * Shows an obstacle breaker as a still image and swaps it for a rig with particles when it is
 * used. Both PlayCreateAni and PlayUseAni begin with Show, which sets up the resting look, and a
 * use ends in Recycle.
 */
#include "board/effects/ObstacleBreakAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ObstacleBreakAni);

namespace
{
constexpr float RestScale = 0.66f;
constexpr float UseSeconds = 1;
} // namespace

void ObstacleBreakAni::Bind(Fields& fields)
{
    FindPropAni::Bind(fields);
    BIND(fields, m_PropImage, m_UseAni, m_UseParticle);
}

void ObstacleBreakAni::Show()
{
    FindPropAni::Show();
    m_UseAni->SetActive(false);
    m_PropImage->SetActive(true);
    m_PropImage->SetScale(RestScale);
}

void ObstacleBreakAni::PlayCreateAni(float time)
{
    Show();
    InitCreateAni(time);
}

void ObstacleBreakAni::PlayUseAni(Node& findAniParent)
{
    SetParent(&findAniParent);
    // Show brings the image back and hides the rig, so the swap below has to come after it.
    Show();
    m_PropImage->SetActive(false);
    m_UseAni->SetActive(true);
    m_UseAni->Play("boost_brask4_anim");
    m_UseParticle->Play();
    InitAni().Wait(UseSeconds).Then([this] { Recycle(); });
}

void ObstacleBreakAni::Recycle()
{
    FindPropAni::Recycle();
    ArcadeAssetManager::Instance().RecycleObstacleBreakAni(this);
}
