#include "board/effects/ElimCrossAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ElimCrossAni);

void ElimCrossAni::Show(int) {}

void ElimCrossAni::PlayCreateAni(int, float) {}

void ElimCrossAni::PlayUseAni(const ElimCrossData&, Node&) {}

void ElimCrossAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleElimCrossAni(this);
}
