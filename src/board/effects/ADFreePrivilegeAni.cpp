#include "board/effects/ADFreePrivilegeAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ADFreePrivilegeAni);

void ADFreePrivilegeAni::OnShow(bool, Callback<void()>) {}

void ADFreePrivilegeAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleADFreePrivilegeAni(this);
}
