/*
 * Fills one row from its level's data: both reward cells share the row and the callbacks, while
 * star and line are set once from the player's level.
 */
#include "events/streak_pass_rush/views/pass/PassInfoItem.h"

#include "app/storage/PlayerDataModule.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/views/pass/TenPassItem.h"

REGISTER_COMPONENT(PassInfoItem);

void PassInfoItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Level, m_PurchaseItem, m_FreeItem, m_StarImage, m_StarSprites, m_LineObj);
}

void PassInfoItem::Init(const TenPassInfo& row, const PassCellActions& actions)
{
    SetName(Format("Level{0}", row.m_Index + 1));
    m_PurchaseItem->Init(row, true, actions);
    m_FreeItem->Init(row, false, actions);
    m_Level->SetNumber(row.m_Index + 1);

    // Both sides count from 0, so at level 0 the first row, labelled 1, is already reached. It
    // gets its star but no line, having no neighbour to join.
    const bool isReached = PlayerDataModule::Instance().TenPassCurrentLevel() >= row.m_Index;
    m_StarImage->SetSprite(m_StarSprites.at(isReached ? 1 : 0));
    m_LineObj->SetActive(isReached && row.m_Index > 0);
}

void PassInfoItem::UpdateUI()
{
    m_PurchaseItem->UpdateUI();
    m_FreeItem->UpdateUI();
}
