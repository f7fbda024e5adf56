#include "board/effects/FireFlyAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(FireFlyAni);

void FireFlyAni::Show(FireFlyType, bool, bool) {}

void FireFlyAni::UpdateFireFlyCell(FireFlyType, Vec2, bool, bool) {}

void FireFlyAni::SetIsGuide(bool) {}

void FireFlyAni::PlayCantMove() {}

Vec2 FireFlyAni::GetPosition() const
{
    return WorldPosition();
}

void FireFlyAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleFireFlyAni(this);
}
