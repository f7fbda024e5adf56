/*
 * Fades a web in after a delay, or out at once, through one sequence that each new fade replaces;
 * only the fade-out recycles the view.
 */
#include "board/effects/WebAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WebAni);

namespace
{
constexpr auto WobbleClip = "animation";
constexpr float FadeInSeconds = 0.3f;
constexpr float FadeOutSeconds = 0.5f;
} // namespace

void WebAni::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, m_WebAni);
}

void WebAni::Show()
{
    m_WebAni->SetAlpha(1);
}

void WebAni::CreateWebAni(float delay)
{
    // Hidden at once, so that the web does not show during the delay.
    m_WebAni->SetAlpha(0);
    m_Ani.Kill();
    m_Ani =
        Animate().Wait(delay).Call([this] { m_WebAni->Play(WobbleClip); }).Append(m_WebAni->FadeTo(1, FadeInSeconds));
}

void WebAni::PlayFindAni()
{
    // A web torn away while still fading in starts from full opacity.
    m_WebAni->SetAlpha(1);
    m_WebAni->Play(WobbleClip);
    m_Ani.Kill();
    m_Ani = Animate().Append(m_WebAni->FadeTo(0, FadeOutSeconds)).Then([this] { Recycle(); });
}

void WebAni::Recycle()
{
    m_WebAni->ClearTracks();
    ArcadeAssetManager::Instance().RecycleWebAni(this);
}
