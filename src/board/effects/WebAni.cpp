#include "board/effects/WebAni.h"

#include "board/ArcadeAssetManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WebAni);

void WebAni::Show() {}

void WebAni::CreateWebAni(float) {}

void WebAni::PlayFindAni() {}

void WebAni::Recycle()
{
    ArcadeAssetManager::Instance().RecycleWebAni(this);
}
