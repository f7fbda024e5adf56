#include "board/effects/StarLight.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(StarLight);

void StarLight::Show(Vec2, bool) {}

void StarLight::Show(float, float) {}

Node& StarLight::GetRect() const
{
    return GetNode();
}

void StarLight::SetInitState() {}

void StarLight::Recycle()
{
    ArcadeAssetManager::Instance().RecycleStarLight(this);
}
