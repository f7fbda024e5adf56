#include "board/effects/ADFreePrivilegeAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ADFreePrivilegeAni);

void ADFreePrivilegeAni::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, m_Ani);
}

void ADFreePrivilegeAni::OnCreate()
{
    m_Ani->m_Event.Connect(this, [this](const std::string&) { RemoveADEvent(); });
}

void ADFreePrivilegeAni::OnShow(bool isFlip, Callback<void()> removeADCallBack)
{
    m_RemoveADCallBack = std::move(removeADCallBack);
    m_Ani->SetMirrored(isFlip);
    m_Ani->ClearTracks();
    m_Ani->Play("anim1");
    // Queued rather than timed, so that a badge on a button that is still hidden cannot miss its strike.
    m_Ani->QueueLoop("anim2");
}

void ADFreePrivilegeAni::RemoveADEvent()
{
    m_RemoveADCallBack();
}

void ADFreePrivilegeAni::Recycle()
{
    m_RemoveADCallBack = {};
    ArcadeAssetManager::Instance().RecycleADFreePrivilegeAni(this);
}
