/*
 * Draws what one carnival level pays. The picture and its size are both looked up by level, so a
 * new level needs an entry in each place.
 */
#include "events/collection_offers/views/carnival/CarnivalRewardView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"
#include "events/common/AssetManager.h"

REGISTER_COMPONENT(CarnivalRewardView);

void CarnivalRewardView::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ImgReward, m_TxtGroup, m_TxtReward, m_ImgLimit);
}

void CarnivalRewardView::DrawLevelRewardUI(const NumberCarnivalData& data)
{
    m_ImgReward->SetSprite(AssetManager::Instance().GetNumberCarnivalSprite(data.Level));
    m_ImgReward->SetSize(NumberCarnivalConfig::GetRewardIconSize(data.Level));
    m_TxtGroup->SetActive(!data.RewardData.Egg);
    // The label is written for an egg too; hiding the group is what keeps it from view.
    m_TxtReward->SetText(data.RewardData.Label());
    m_ImgLimit->SetActive(data.RewardData.HasLimit());
}
