#include "board/effects/WeakSlimeAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WeakSlimeAni);

void WeakSlimeAni::Show(const PlanetBody&) {}

void WeakSlimeAni::UpdateSlimeWeakState(float, Callback<void()>) {}

void WeakSlimeAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleSlimeAni(this);
}
