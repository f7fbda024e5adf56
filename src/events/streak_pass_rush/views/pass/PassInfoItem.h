#pragma once

#include "engine/render/Sprite.h"
#include "events/streak_pass_rush/views/pass/PassRewardCell.h"

class Image;
class TenPassItem;
class Text;

// One row of the ten pass's track: a level's star between its free and its premium reward.
class PassInfoItem : public Component
{
public:
    void Init(const TenPassInfo& row, const PassCellActions& actions);
    // Only the rewards: the level cannot change while the panel is open.
    void UpdateUI();

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Text> m_Level;
    Ref<TenPassItem> m_PurchaseItem;
    Ref<TenPassItem> m_FreeItem;
    Ref<Image> m_StarImage;
    // Still ahead, and reached.
    std::vector<Sprite> m_StarSprites;
    // Leads to the row above.
    Ref<Node> m_LineObj;
};
