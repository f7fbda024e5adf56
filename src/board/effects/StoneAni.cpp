/*
 * Shows a stone whole and, when it breaks, runs one sequence that waits, shatters, fades and hands
 * the view back.
 */
#include "board/effects/StoneAni.h"

#include "board/ArcadeAssetManager.h"
#include "board/effects/Debris.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(StoneAni);

namespace
{
constexpr float FadeSeconds = 0.2f;
} // namespace

void StoneAni::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, m_Obj, m_StoneImage, m_BreakParticle);
}

void StoneAni::Show()
{
    m_Obj->SetActive(true);
    m_StoneImage->SetAlpha(1);
}

void StoneAni::PlayBreakAni(float delay)
{
    // A new break replaces one still running, so that a single sequence is left to recycle the
    // view.
    m_Ani.Kill();
    m_StoneImage->SetAlpha(1);
    m_Ani = Animate()
                .Wait(std::max(delay, 0.0f))
                .Call([this] { Shatter(); })
                .Append(m_StoneImage->FadeTo(0, FadeSeconds))
                .Then([this] { Recycle(); });
}

void StoneAni::Shatter()
{
    m_BreakParticle->Play();
    Debris::Leave(*this, "critters/rubble");
}

void StoneAni::Recycle()
{
    // Undoes what the fade and the particles left before the pool gets the view.
    m_Obj->SetActive(false);
    m_StoneImage->SetAlpha(1);
    m_BreakParticle->Stop();
    ArcadeAssetManager::Instance().RecycleStoneAni(this);
}
