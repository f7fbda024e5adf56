#include "board/effects/PlanetAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(PlanetAni);

void PlanetAni::Show(const PlanetBody&) {}

void PlanetAni::UpdatePlanetState(bool, float, Callback<void()>) {}

void PlanetAni::Click() {}

void PlanetAni::Recycle(bool)
{
    Recycle();
}

void PlanetAni::Recycle()
{
    ArcadeAssetManager::Instance().RecyclePlanetAni(this);
}
