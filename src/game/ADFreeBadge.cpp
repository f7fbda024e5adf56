/*
 * Borrows a pooled animation to cover the video icon, and returns it when hidden or destroyed.
 */
#include "game/ADFreeBadge.h"

#include "board/ArcadeAssetManager.h"
#include "board/effects/ADFreePrivilegeAni.h"
#include "engine/scene/Fields.h"
#include "home/rules/IAPManager.h"

REGISTER_COMPONENT(ADFreeBadge);

void ADFreeBadge::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ImgAD, m_BadgeScale, m_IsFlip);
}

void ADFreeBadge::OnDestroy()
{
    RecycleADFreeAni();
}

void ADFreeBadge::Show()
{
    if (IsShown() || !IAPManager::Instance().IsADFreeSubscribed())
        return;
    m_ADFreeAni = &ArcadeAssetManager::Instance().UseADFreePrivilegeAni(this);
    m_ADFreeAni->SetScale(m_BadgeScale);
    // The icon goes only when the animation calls back, not when it starts.
    m_ADFreeAni->OnShow(m_IsFlip, {this, [this] { m_ImgAD->SetActive(false); }});
}

void ADFreeBadge::Hide()
{
    RecycleADFreeAni();
    m_ImgAD->SetActive(true);
}

void ADFreeBadge::RecycleADFreeAni()
{
    // Emptying the member first makes a second call harmless, as when OnDestroy follows Hide.
    // During shutdown the pool may already be gone, hence the instance check.
    const Ref<ADFreePrivilegeAni> badge = std::exchange(m_ADFreeAni, nullptr);
    if (!badge || !ArcadeAssetManager::CheckInstance())
        return;
    // The pool takes nothing that is still part of a dying screen.
    badge->SetParent(&ArcadeAssetManager::Instance());
    badge->Recycle();
}
