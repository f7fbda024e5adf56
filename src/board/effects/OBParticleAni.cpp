/*
 * Flies a spark with a trail from a given world position to the view's own origin. On arrival the
 * trail goes out with a vibration and a sound, and after a short linger the view recycles itself.
 */
#include "board/effects/OBParticleAni.h"

#include "app/audio/AudioManager.h"
#include "app/core/VibrateUtil.h"
#include "board/ArcadeAssetManager.h"
#include "engine/render/particles/Trail.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(OBParticleAni);

namespace
{
constexpr int HitVibrationMilliseconds = 30;
constexpr float LingerSeconds = 1;
} // namespace

void OBParticleAni::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, m_Rect, m_ParticleObj, m_TrailRenderer);
}

void OBParticleAni::Play(Vec2 startPos, float flyTime)
{
    AudioManager::Instance().PlayAudioEffect("booster_magic_brask_2");
    // Hidden for the leap to the start, which must leave no sparks behind.
    m_ParticleObj->SetActive(false);
    m_Rect->SetWorldPosition(startPos);
    m_ParticleObj->SetActive(true);
    m_TrailRenderer->SetActive(true);
    // The trail may still hold points from an earlier flight or from the leap, which would draw a
    // streak across the board.
    m_TrailRenderer->Clear();

    // A flight still under way would otherwise recycle the view in the middle of the new one.
    m_Ani.Kill();
    m_Ani = Animate()
                .Append(m_Rect->MoveTo({}, flyTime))
                .Call([this] {
                    m_TrailRenderer->SetActive(false);
                    VibrateUtil::VibrateSeries(HitVibrationMilliseconds);
                    AudioManager::Instance().PlayAudioEffect("number_match");
                })
                .Wait(LingerSeconds)
                .Then([this] { Recycle(); });
}

void OBParticleAni::Recycle()
{
    m_ParticleObj->SetActive(false);
    ArcadeAssetManager::Instance().RecycleOBParticleAni(this);
}
