#include "events/common/AssetManager.h"

#include "engine/scene/Instantiate.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalSpriteAsset.h"

void AssetManager::OnInit()
{
    m_NumberCarnivalSpriteAsset = Instantiate<NumberCarnivalSpriteAsset>(NumberCarnivalSpriteAsset::Path, nullptr);
    if (!m_NumberCarnivalSpriteAsset)
        return;
    m_NumberCarnivalSpriteAsset->MakePersistent();
    m_NumberCarnivalSpriteAsset->Init();
}

Sprite AssetManager::GetPlayerPhotoSprite(std::string_view /*photoId*/) const
{
    return Sprite::Load("egg/mood_4");
}

Sprite AssetManager::GetNumberCarnivalSprite(int level) const
{
    return m_NumberCarnivalSpriteAsset ? m_NumberCarnivalSpriteAsset->GetLevelSprite(level) : Sprite();
}
