#pragma once

#include "app/core/Singleton.h"
#include "engine/render/Sprite.h"

class NumberCarnivalSpriteAsset;
class PlayerPhotoAsset;

// The pictures that the live events look up by an id: the players' avatars and the number carnival's rewards.
class AssetManager : public Singleton<AssetManager>
{
public:
    // A round picture of 160 x 160. An unknown id gives that of "001".
    Sprite GetPlayerPhotoSprite(std::string_view photoId) const;
    int GetPlayerPhotoCount() const;
    // Empty for a level without a picture.
    Sprite GetNumberCarnivalSprite(int level) const;

protected:
    void OnInit() override;

private:
    Ref<PlayerPhotoAsset> m_PlayerPhotoAsset;
    Ref<NumberCarnivalSpriteAsset> m_NumberCarnivalSpriteAsset;
};
