#include "board/effects/AirplaneAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(AirplaneAni);

void AirplaneAni::Show(int) {}

void AirplaneAni::PlayCreateAni(int, float) {}

void AirplaneAni::Fly(Node&, int, Vec2, bool, float, float) {}

void AirplaneAni::DoDestroy(int, float, float) {}

void AirplaneAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleAirplaneAni(this);
}
