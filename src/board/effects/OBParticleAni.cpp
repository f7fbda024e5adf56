#include "board/effects/OBParticleAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(OBParticleAni);

void OBParticleAni::Play(Vec2, float) {}

void OBParticleAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleOBParticleAni(this);
}
