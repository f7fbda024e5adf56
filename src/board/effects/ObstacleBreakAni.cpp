#include "board/effects/ObstacleBreakAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ObstacleBreakAni);

void ObstacleBreakAni::Show() {}

void ObstacleBreakAni::PlayCreateAni(float) {}

void ObstacleBreakAni::PlayUseAni(Node&) {}

void ObstacleBreakAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleObstacleBreakAni(this);
}
