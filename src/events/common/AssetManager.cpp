/*
 * Loads two sprite assets on initialisation and hands out sprites from them; an asset that didn't
 * load leaves its getters with an empty sprite or a count of 0.
 */
#include "events/common/AssetManager.h"

#include "engine/scene/Instantiate.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalSpriteAsset.h"
#include "events/common/PlayerPhotoAsset.h"

namespace
{
template <class Asset>
Asset* LoadAsset()
{
    // A null result is passed on and kept in the member, which is why each getter tests for it.
    Asset* asset = Instantiate<Asset>(Asset::Path, nullptr);
    if (asset)
    {
        asset->MakePersistent();
        asset->Init();
    }
    return asset;
}
} // namespace

void AssetManager::OnInit()
{
    m_PlayerPhotoAsset = LoadAsset<PlayerPhotoAsset>();
    m_NumberCarnivalSpriteAsset = LoadAsset<NumberCarnivalSpriteAsset>();
}

Sprite AssetManager::GetPlayerPhotoSprite(std::string_view photoId) const
{
    return m_PlayerPhotoAsset ? m_PlayerPhotoAsset->GetPlayerPhoto(photoId) : Sprite();
}

int AssetManager::GetPlayerPhotoCount() const
{
    return m_PlayerPhotoAsset ? m_PlayerPhotoAsset->GetPlayerPhotoCount() : 0;
}

Sprite AssetManager::GetNumberCarnivalSprite(int level) const
{
    return m_NumberCarnivalSpriteAsset ? m_NumberCarnivalSpriteAsset->GetLevelSprite(level) : Sprite();
}
