/*
 * Gives cell props their shared rest state, single running sequence and cleanup. `Show` and
 * `InitAni` both kill the old sequence, so it cannot go on changing the alpha or the body.
 */
#include "board/effects/FindPropAni.h"

#include "engine/render/particles/Particles.h"
#include "engine/scene/Fields.h"

namespace
{
constexpr float SproutScale = 0.8f;
}

void FindPropAni::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, m_CanvasGroup, m_Rect);
}

void FindPropAni::Show()
{
    m_Ani.Kill();
    m_CanvasGroup->SetAlpha(1);
    m_Rect->ResetTransform();
}

void FindPropAni::Recycle()
{
    SetAnchoredPosition({});
    m_Rect->SetAnchoredPosition({});
    for (Particles* particles : GetComponentsInChildren<Particles>())
    {
        // Stopping ends new emission; clearing also removes particles already in the air, which
        // would otherwise reappear with the pooled view.
        particles->Stop();
        particles->Clear();
    }
}

Sequence FindPropAni::InitAni()
{
    m_Ani.Kill();
    return m_Ani = Animate();
}

Sequence FindPropAni::InitCreateAni(float time)
{
    m_CanvasGroup->SetAlpha(FaintAlpha);
    m_Rect->SetScale(SproutScale);
    return InitAni().Append(m_CanvasGroup->FadeTo(1, time)).Join(m_Rect->ScaleTo(1, time));
}
