#include "board/effects/TargetNumAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TargetNumAni);

void TargetNumAni::Show(int) {}

void TargetNumAni::Hide() {}

void TargetNumAni::PlayFindNumAni(int, Vec2, Callback<void()>) {}

void TargetNumAni::PlayNumberCarnivalAni(int, Vec2, Callback<void()>) {}

void TargetNumAni::PlayNumberCarnivalFallAni(int, Vec2, Vec2, Callback<void()>) {}

void TargetNumAni::PlayCollectAni() {}

void TargetNumAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleTargetNumAni(this);
}
