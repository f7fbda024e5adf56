#include "board/effects/LetterBoxAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(LetterBoxAni);

void LetterBoxAni::Show(const PlanetBody&) {}

void LetterBoxAni::UpdateLetterBoxState(float) {}

void LetterBoxAni::Click() {}

void LetterBoxAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleLetterAni(this);
}
