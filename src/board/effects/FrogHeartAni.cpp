#include "board/effects/FrogHeartAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(FrogHeartAni);

void FrogHeartAni::Show(IceType, int) {}

void FrogHeartAni::PlayFindAni(int, float) {}

void FrogHeartAni::Click() {}

void FrogHeartAni::PlayFrogInAni(int) {}

void FrogHeartAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleFrogHeartAni(this);
}
