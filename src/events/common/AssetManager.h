#pragma once

#include "app/core/Singleton.h"
#include "engine/render/Sprite.h"

class NumberCarnivalSpriteAsset;

// The pictures that the live events look up by an id: the players' avatars and the number carnival's rewards.
class AssetManager : public Singleton<AssetManager>
{
public:
    Sprite GetPlayerPhotoSprite(std::string_view photoId) const;
    // Empty for a level without a picture.
    Sprite GetNumberCarnivalSprite(int level) const;

protected:
    void OnInit() override;

private:
    Ref<NumberCarnivalSpriteAsset> m_NumberCarnivalSpriteAsset;
};
