#include "board/effects/FloorAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(FloorAni);

void FloorAni::Show(FlipType, int) {}

void FloorAni::UpdateProgress(int) {}

void FloorAni::PlayCollectAni(Callback<void()>) {}

void FloorAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleFloorAni(this);
}
