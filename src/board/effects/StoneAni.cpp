#include "board/effects/StoneAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(StoneAni);

void StoneAni::Show() {}

void StoneAni::PlayBreakAni(float) {}

void StoneAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleStoneAni(this);
}
